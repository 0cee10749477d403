/*
 * Gives the NRBF reader and writer the names of the vehicle and instrument enums, taken from the
 * EnumNames tables.
 */
#include "state/GameTypes.h"

#include "platform/nrbf/NrbfClassMap.h"

namespace farm {

void DescribeNrbf(nrbf::EnumMap<CarType>& m) {
    m.Enum("CarType", EnumNames(CarType{}));
}
void DescribeNrbf(nrbf::EnumMap<TraktorInstrumentType>& m) {
    m.Enum("TraktorInstrumentType", EnumNames(TraktorInstrumentType{}));
}

}  // namespace farm
