#pragma once
// The class and enum maps by name only: a record's header declares its DescribeNrbf with these and
// defines it in its .cpp, so the files that merely use the record don't compile the codecs.

namespace nrbf {

template <class T>
class ClassMap;
template <class E>
class EnumMap;

}  // namespace nrbf
