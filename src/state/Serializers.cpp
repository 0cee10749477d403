/*
 * Names the components of saved positions and rotations for the save file, describing both types
 * as structs where the trailer record is described as a class.
 */
#include "state/Serializers.h"

#include "platform/nrbf/NrbfClassMap.h"

namespace farm {

void Vector3Serializer::DescribeNrbf(nrbf::ClassMap<Vector3Serializer>& m) {
    m.Struct("Vector3Serializer");
    m("x", &Vector3Serializer::x)("y", &Vector3Serializer::y)("z", &Vector3Serializer::z);
}

void QuaternionSerializer::DescribeNrbf(nrbf::ClassMap<QuaternionSerializer>& m) {
    using Q = QuaternionSerializer;
    m.Struct("QuaternionSerializer");
    m("x", &Q::x)("y", &Q::y)("z", &Q::z)("w", &Q::w);
}

}  // namespace farm
