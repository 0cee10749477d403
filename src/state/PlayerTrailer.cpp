/*
 * Ties the trailer record's members to the names they have in the save file, so these strings must
 * match it.
 */
#include "state/PlayerTrailer.h"

#include "platform/nrbf/NrbfClassMap.h"

namespace farm {

void PlayerTrailer::DescribeNrbf(nrbf::ClassMap<PlayerTrailer>& m) {
    using T = PlayerTrailer;
    m.Class("PlayerTrailer");
    m("type", &T::type)("price", &T::price)("bought", &T::bought)("current", &T::current);
    m("_capacity", &T::_capacity)("_maxCapacity", &T::_maxCapacity);
}

}  // namespace farm
