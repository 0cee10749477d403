/*
 * Builds two fixed samples, a GameData and a ValueKinds, and explains how two ValueKinds differ.
 * Small helpers derive cars, trailers, fields, positions and rotations from an index, so
 * neighbouring elements differ and a swapped or shifted element shows up. Nothing depends on time
 * or chance, so repeated calls give equal content. Members that are not assigned keep their
 * defaults on purpose of coverage: they supply the empty and null cases.
 */
#include "SaveSamples.h"

namespace nrbf_test {

Vector3Serializer Vector(float x, float y, float z) {
    Vector3Serializer v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

QuaternionSerializer Rotation(float x, float y, float z, float w) {
    QuaternionSerializer q;
    q.x = x;
    q.y = y;
    q.z = z;
    q.w = w;
    return q;
}

// Lists every member once, in declaration order. A member added to the struct has to be added here
// too, and to Difference if it is to be checked.
void ValueKinds::DescribeNrbf(nrbf::ClassMap<ValueKinds>& m) {
    using V = ValueKinds;
    m.Class("ValueKinds");
    m("number", &V::number)("big", &V::big)("ratio", &V::ratio)("precise", &V::precise)("flag", &V::flag);
    m("small", &V::small)("text", &V::text)("emptyText", &V::emptyText)("missingText", &V::missingText);
    m("car", &V::car)("position", &V::position)("first", &V::first)("again", &V::again)("none", &V::none);
    m("trailer", &V::trailer)("noTrailer", &V::noTrailer)("numbers", &V::numbers)("words", &V::words);
    m("emptyList", &V::emptyList)("sharedCars", &V::sharedCars)("names", &V::names)("floats", &V::floats);
    m("bools", &V::bools)("carTypes", &V::carTypes)("bytes", &V::bytes)("sparse", &V::sparse);
    m("numberGrid", &V::numberGrid);
}

namespace {

// Expects an index from 0 to 3. MakeCar(3) gives engineUpgrade 3, brakeUpgrade 4, tankVolume 47.5,
// _capacity 30 and price 3000.
PlayerCar MakeCar(int i) {
    PlayerCar car;
    car.type = static_cast<CarType>(i);
    car.engineUpgrade = i;
    car.brakeUpgrade = i + 1;
    car.steerUpgrade = 2;
    car.tankVolume = 50.5f - static_cast<float>(i);
    car.MAXTANKVOLUME = 100;
    car.durability = 75.25f;
    car.MAXDURABILITY = 100;
    car._capacity = 10 * i;
    car._maxCapacity = 40;
    car.price = 1000 * i;
    // Only car 2 is not bought and only car 0 is current, so the two flags cannot be swapped
    // unnoticed.
    car.bought = i != 2;
    car.current = i == 0;
    return car;
}

PlayerTrailer MakeTrailer(int i) {
    PlayerTrailer trailer;
    // The index is used directly as the enumerator's value; MakeTrailer(4) also gives price 504
    // and _capacity 4.
    trailer.type = static_cast<TraktorInstrumentType>(i);
    trailer.price = 500 + i;
    trailer.bought = true;
    trailer.current = i == 1;
    trailer._capacity = i;
    trailer._maxCapacity = 8;
    return trailer;
}

FieldInformation MakeField(int i, std::size_t rows, std::size_t columns) {
    FieldInformation field;
    // The second name has 11 characters but takes 21 bytes in UTF-8, so a length counted in
    // characters would be wrong.
    field.fieldName = i == 0 ? "field_0" : "Поле №1 — ☀";
    // The grid needs its size before the loop writes through cells(r, c).
    field.cells = nrbf::Array2D<FieldCellInformation>(rows, columns);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            FieldCellInformation& cell = field.cells(r, c);
            // States repeat along diagonals: row 0 of four columns gives 0, 1, 2, 3 and row 1
            // gives 1, 2, 3, 0.
            cell.state = static_cast<FieldState>((r + c) % 4);
            // Multiples of one eighth are exact in binary: cell (2, 3) gets 0.5 + 0.375 = 0.875.
            cell.cellScaleY = static_cast<float>(r) * 0.25f + static_cast<float>(c) * 0.125f;
        }
    }
    field.bought = i == 0;
    field.cutCells = 5 + i;
    // The number of cells in the grid, 12 for 3 by 4, whatever their states are.
    field.grownCells = static_cast<std::int32_t>(rows * columns);
    field.harvestedCells = 3;
    field.tuks = 1;
    field.CellsForTukemaker = 2;
    field.HarvestedByTukemaker = 1;
    return field;
}

Vector3Serializer SamplePosition(int i) {
    // Index 5 gives (5, 0.5, -10). Index 0 gives z = -0.0, which equals 0 under == but has a
    // different sign bit.
    return Vector(static_cast<float>(i), 0.5f, -2.0f * static_cast<float>(i));
}
QuaternionSerializer SampleRotation(int i) {
    return Rotation(0, 0.5f * static_cast<float>(i), 0, 1);
}

}  // namespace

GameData MakeGameData() {
    GameData data;
    data.playerLevel = 7;
    data.highestLevel = 12;
    data.steeringType = 2;
    data.tutorialCompleted = 1;
    data.tutorialCompletedLogging = 1;
    data.menuSteeringChoose = 1;
    data.kuhnLevelFilling = 0.375f;
    data.kuhnFeedCount = 3;
    data.kuhnHayCount = 2;
    data.kuhnCount = 41;
    data.filling = true;
    data.feederFull = true;
    data.feederLevelFilling = 0.5f;
    data.milkStationLevelFilling = 0.25f;
    data.milkStationFilling = true;
    data.milkTruckFull = true;
    data.milkTruckLevelFilling = 1;
    // The optionals must hold a container before the loop can push into them.
    data.cars.emplace();
    data.carPositions.emplace();
    data.carRotations.emplace();
    // One pass fills all three, so car, position and rotation share an index.
    for (int i = 0; i < 4; ++i) {
        data.cars->push_back(MakeCar(i));
        data.carPositions->push_back(SamplePosition(i));
        data.carRotations->push_back(SampleRotation(i));
    }
    data.trailers = nrbf::Array<PlayerTrailer>{MakeTrailer(0), MakeTrailer(1)};
    // Rows and columns differ in both grids, so exchanged dimensions are noticed.
    data.fields = std::vector<FieldInformation>{MakeField(0, 3, 4), MakeField(1, 2, 5)};
    data.hayPositions = std::vector<Vector3Serializer>{SamplePosition(5), SamplePosition(6)};
    data.hayRotations = std::vector<QuaternionSerializer>{SampleRotation(5), SampleRotation(6)};
    data.feedPositions = std::vector<Vector3Serializer>{SamplePosition(7)};
    data.feedRotations = std::vector<QuaternionSerializer>{SampleRotation(7)};
    return data;
}

ValueKinds MakeValueKinds() {
    ValueKinds kinds;
    kinds.number = -123456;
    // Below the 32-bit range, so the value is lost if it is handled as a 32-bit integer.
    kinds.big = -9000000000;
    kinds.ratio = -0.1f;
    kinds.precise = 3.141592653589793;
    kinds.flag = true;
    // Above 127, so reading the byte as signed would show.
    kinds.small = 250;
    // Mixes characters of two, three and four UTF-8 bytes; the tractor lies outside the 16-bit
    // range and is a surrogate pair in UTF-16.
    kinds.text = "Ñandú — 日本語 🚜 ☀";
    kinds.car = CarType::MilkTruck;
    kinds.position = Vector(1.5f, -2.25f, 1e-3f);
    kinds.first = std::make_shared<PlayerCar>(MakeCar(3));
    // Copies the pointer, not the car; Difference requires this shared identity.
    kinds.again = kinds.first;
    kinds.trailer = MakeTrailer(4);
    kinds.numbers = {1, -2, 2147483647};
    kinds.words = {"alpha", "", "ω"};
    kinds.sharedCars = {kinds.first, nullptr, kinds.first};
    // Two nulls in a row between values, so a run of nulls has to end at the right slot.
    kinds.names = {"a", std::nullopt, std::nullopt, "b"};
    kinds.floats = {0.5f, -1.0f};
    kinds.bools = {true, false, true};
    kinds.carTypes = {CarType::JCB, CarType::Harvester};
    kinds.bytes = {0, 127, 255};
    // Leaves 299 nulls before the last slot, more than the 255 that a one-byte run count can hold.
    kinds.sparse.resize(300);
    kinds.sparse.back() = std::make_shared<PlayerCar>(MakeCar(1));
    kinds.numberGrid = nrbf::Array2D<std::int32_t>(2, 3);
    for (std::size_t r = 0; r < 2; ++r) {
        // Row and column can be read from the value: the rows are 0, 1, 2 and 10, 11, 12.
        for (std::size_t c = 0; c < 3; ++c) kinds.numberGrid(r, c) = static_cast<std::int32_t>(10 * r + c);
    }
    return kinds;
}

namespace {

// True when both are null or both hold equal cars. The first test settles the mixed case, so b is
// not dereferenced when only a is set.
bool SameCar(const std::shared_ptr<PlayerCar>& a, const std::shared_ptr<PlayerCar>& b) {
    return (a == nullptr) == (b == nullptr) && (a == nullptr || *a == *b);
}

}  // namespace

// Returns the name of the first group that differs; later groups are then not looked at. Numbers
// are compared exactly, without a tolerance.
std::string Difference(const ValueKinds& a, const ValueKinds& e) {
    if (a.number != e.number || a.big != e.big || a.ratio != e.ratio || a.precise != e.precise)
        return "numbers";
    if (a.flag != e.flag || a.small != e.small) return "flag or small";
    if (a.text != e.text || a.emptyText != e.emptyText || a.missingText != e.missingText) return "texts";
    if (a.car != e.car || !(a.position == e.position)) return "car or position";
    if (!SameCar(a.first, e.first) || !SameCar(a.again, e.again) || !SameCar(a.none, e.none))
        return "shared cars";
    // Identity is checked inside the actual sample, because objects of two separate samples never
    // share an address.
    if (a.first != a.again) return "first and again are not one object";
    if (a.trailer != e.trailer || a.noTrailer != e.noTrailer) return "trailers";
    if (a.numbers != e.numbers || a.words != e.words || a.emptyList != e.emptyList) return "lists";
    // The size test comes first and guards the indexing. The pattern first, null, first is fixed
    // here and not taken from the expected sample.
    if (a.sharedCars.size() != 3 || a.sharedCars[0] != a.first || a.sharedCars[1] != nullptr ||
        a.sharedCars[2] != a.first) {
        return "sharedCars";
    }
    if (a.names != e.names || a.floats != e.floats || a.bools != e.bools) return "arrays";
    if (a.carTypes != e.carTypes || a.bytes != e.bytes) return "carTypes or bytes";
    // back() needs at least one slot; MakeValueKinds supplies 300.
    if (a.sparse.size() != e.sparse.size() || !SameCar(a.sparse.back(), e.sparse.back())) return "sparse";
    // Covers every slot but the last, 0 to 298 for 300 slots. Writing i + 1 on the left avoids
    // subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < a.sparse.size(); ++i) {
        if (a.sparse[i] != nullptr) return "sparse";
    }
    if (!(a.numberGrid == e.numberGrid)) return "numberGrid";
    return {};
}

}  // namespace nrbf_test
