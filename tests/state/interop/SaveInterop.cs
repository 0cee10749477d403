// The .NET half of the save-file interop test, built by mcs into Assembly-CSharp.exe so that the
// classes live in the assembly our writer names. It uses .NET's own BinaryFormatter:
//   mono Assembly-CSharp.exe check-free FILE "x,y,z;..."   a save the game wrote on its first Free
//                                                         start: new-game records, vehicles at those places
//   mono Assembly-CSharp.exe write FILE                   a save of a played game (Samples.Played)
//   mono Assembly-CSharp.exe check-played FILE            the game loaded that save and saved it again
//   mono Assembly-CSharp.exe check-dairy FILE             a free ride saved mid-chain (DairyMidChainSave.cpp)
// The sample values are mirrored in RestoreSave.cpp.

using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

public static class Samples {
    static PlayerCar Car(CarType type, int maxCapacity) {
        var car = new PlayerCar();
        car.type = type;
        car.engineUpgrade = car.brakeUpgrade = car.steerUpgrade = 1;
        car.tankVolume = car.MAXTANKVOLUME = car.durability = car.MAXDURABILITY = 100;
        car._maxCapacity = maxCapacity;
        car.bought = true;
        return car;
    }

    static PlayerTrailer Trailer(TraktorInstrumentType type, int price, bool bought, bool current, int capacity,
                                 int maxCapacity) {
        var trailer = new PlayerTrailer();
        trailer.type = type;
        trailer.price = price;
        trailer.bought = bought;
        trailer.current = current;
        trailer._capacity = capacity;
        trailer._maxCapacity = maxCapacity;
        return trailer;
    }

    // What a first Free start writes: the new-game records, vehicles where the scene put them.
    public static GameData FirstFreeStart(Vector3Serializer[] vehiclePlaces) {
        var data = new GameData();
        data.playerLevel = 1;
        data.highestLevel = 1;
        data.menuSteeringChoose = 1;
        data.cars = new PlayerCar[] {
            Car(CarType.Traktor, 0), Car(CarType.Harvester, 1000), Car(CarType.JCB, 0), Car(CarType.MilkTruck, 0)
        };
        data.trailers = new PlayerTrailer[] {
            Trailer(TraktorInstrumentType.PricepContainer, 0, true, false, 0, 1000),
            Trailer(TraktorInstrumentType.Mixer, 0, true, false, 0, 100)
        };
        data.fields = new List<FieldInformation>();
        data.carPositions = vehiclePlaces;
        data.carRotations = new QuaternionSerializer[vehiclePlaces.Length];
        for (int i = 0; i < vehiclePlaces.Length; ++i) data.carRotations[i] = new QuaternionSerializer(0, 0, 0, 1);
        return data;
    }

    public static Vector3Serializer Place(int i) { return new Vector3Serializer(3.5f * i - 7, 0.25f * i + 1, 40 - 2.5f * i); }

    static readonly QuaternionSerializer[] Turns = {
        new QuaternionSerializer(0, 0, 0, 1), new QuaternionSerializer(0, 0.6f, 0, 0.8f),
        new QuaternionSerializer(0, 1, 0, 0), new QuaternionSerializer(0.5f, 0.5f, 0.5f, 0.5f),
        new QuaternionSerializer(0, -0.8f, 0, 0.6f)
    };
    public static QuaternionSerializer Turn(int i) { return Turns[i % Turns.Length]; }

    static FieldInformation Field(string name, int rows, int columns, int seed, bool bought, float cellStep) {
        var field = new FieldInformation();
        field.fieldName = name;
        field.cells = new FieldCellInformation[rows, columns];
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                var cell = new FieldCellInformation();
                cell.state = (FieldState)((r * columns + c + seed) % 4);
                cell.cellScaleY = 0.125f * (r + 1) + 0.5f * c;
                field.cells[r, c] = cell;
            }
        }
        field.bought = bought;
        field.cutCells = 10 + seed;
        field.grownCells = rows * columns - seed;
        field.harvestedCells = 3 + seed;
        field.tuks = seed;
        field.CellsForTukemaker = 7 + seed;
        field.HarvestedByTukemaker = 2 * seed + 1;
        field.cellStep = cellStep;
        return field;
    }

    // A played game: every member away from its default, each one different from its neighbours.
    public static GameData Played() {
        var data = new GameData();
        data.currentCar = 2;
        data.playerLevel = 5;
        data.missionLevel = 9;
        data.highestLevel = 12;
        data.steeringType = 3;
        data.tutorialCompleted = 1;
        data.tutorialCompletedLogging = 0;
        data.tutorialCompletedTow = 1;
        data.menuSteeringChoose = 0;
        data.kuhnLevelFilling = 0.625f;
        data.kuhnFeedCount = 3;
        data.kuhnHayCount = 4;
        data.kuhnCount = 17;
        data.full = true;
        data.feederLevelFilling = 0.75f;
        data.feederFilling = true;
        data.milkStationFull = true;
        data.milkStationLevelFilling = 0.5f;
        data.milkStationFilling = true;
        data.milkTruckFull = true;
        data.milkTruckLevelFilling = 0.25f;
        data.cars = new PlayerCar[4];
        data.carPositions = new Vector3Serializer[4];
        data.carRotations = new QuaternionSerializer[4];
        for (int i = 0; i < 4; ++i) {
            var car = new PlayerCar();
            car.type = (CarType)i;
            car.engineUpgrade = 2 + i;
            car.brakeUpgrade = 5 - i;
            car.steerUpgrade = 3 * i + 1;
            car.tankVolume = 10.5f + 20 * i;
            car.MAXTANKVOLUME = 100 + 10 * i;
            car.durability = 99.5f - 11 * i;
            car.MAXDURABILITY = 100;
            car._capacity = 5 * i;
            car._maxCapacity = i == 1 ? 1000 : 40;
            car.price = 1500 * i;
            car.bought = i != 2;
            car.current = i == 1;
            data.cars[i] = car;
            data.carPositions[i] = Place(i);
            data.carRotations[i] = Turn(i);
        }
        data.trailers = new PlayerTrailer[] {
            Trailer(TraktorInstrumentType.Mixer, 2500, true, true, 40, 100),
            Trailer(TraktorInstrumentType.PricepContainer, 800, false, false, 1, 1000)
        };
        data.fields = new List<FieldInformation> {
            Field("north", 3, 4, 0, true, 2), Field("south meadow", 2, 6, 1, false, 1.5f)
        };
        data.hayPositions = new List<Vector3Serializer> { Place(10), Place(11), Place(12) };
        data.hayRotations = new List<QuaternionSerializer> { Turn(10), Turn(11), Turn(12) };
        data.cutGrassPositions = new List<Vector3Serializer> { Place(20) };
        data.cutGrassRotations = new List<QuaternionSerializer> { Turn(21) };
        data.feedPositions = new List<Vector3Serializer> { Place(30), Place(31) };
        data.feedRotations = new List<QuaternionSerializer> { Turn(33), Turn(34) };
        data.fogOfWar = new byte[] { 7, 0, 255 };
        return data;
    }

    // What the game writes back after loading Played(): the members it always writes as 0 or null.
    public static GameData PlayedAndSavedAgain() {
        var data = Played();
        data.currentCar = 0;
        data.missionLevel = 0;
        data.fogOfWar = null;
        return data;
    }
}

public static class Program {
    static GameData Load(string path) {
        using (var file = File.OpenRead(path)) return (GameData)new BinaryFormatter().Deserialize(file);
    }

    static int Report(string what, GameData actual, GameData expected) {
        var differences = new List<string>();
        Deep.Compare(actual, expected, "GameData", differences);
        foreach (string difference in differences) Console.Error.WriteLine(difference);
        if (differences.Count == 0) Console.WriteLine(".NET read " + what);
        return differences.Count == 0 ? 0 : 1;
    }

    // The dairy of a free ride saved mid-chain: mixer at 60 % with two bales, feeders at 40, the
    // station at 30 and milking, the truck full. Only the dairy members are compared.
    static int CheckDairy(string path) {
        GameData data = Load(path);
        var differences = new List<string>();
        Action<string, object, object> expect = (name, actual, wanted) => {
            if (!actual.Equals(wanted)) differences.Add(name + ": " + actual + ", expected " + wanted);
        };
        expect("kuhnLevelFilling", data.kuhnLevelFilling, 60f);
        expect("kuhnFeedCount", data.kuhnFeedCount, 0);
        expect("kuhnHayCount", data.kuhnHayCount, 2);
        expect("kuhnCount", data.kuhnCount, 2);
        expect("full", data.full, true);
        expect("filling", data.filling, false);
        expect("feederFull", data.feederFull, false);
        expect("feederLevelFilling", data.feederLevelFilling, 40f);
        expect("feederFilling", data.feederFilling, false);
        expect("milkStationFull", data.milkStationFull, false);
        expect("milkStationLevelFilling", data.milkStationLevelFilling, 30f);
        expect("milkStationFilling", data.milkStationFilling, true);
        expect("milkTruckFull", data.milkTruckFull, true);
        expect("milkTruckLevelFilling", data.milkTruckLevelFilling, 100f);
        foreach (string difference in differences) Console.Error.WriteLine(difference);
        if (differences.Count == 0) Console.WriteLine(".NET read the dairy saved mid-chain " + path);
        return differences.Count == 0 ? 0 : 1;
    }

    // "x,y,z;x,y,z" as the places of the vehicles.
    static Vector3Serializer[] Places(string text) {
        var places = new List<Vector3Serializer>();
        foreach (string place in text.Split(';')) {
            string[] xyz = place.Split(',');
            places.Add(new Vector3Serializer(float.Parse(xyz[0], CultureInfo.InvariantCulture),
                                             float.Parse(xyz[1], CultureInfo.InvariantCulture),
                                             float.Parse(xyz[2], CultureInfo.InvariantCulture)));
        }
        return places.ToArray();
    }

    public static int Main(string[] args) {
        try {
            if (args.Length == 3 && args[0] == "check-free") {
                return Report("the save of a first Free start " + args[1], Load(args[1]),
                              Samples.FirstFreeStart(Places(args[2])));
            }
            if (args.Length == 2 && args[0] == "write") {
                using (var file = File.Create(args[1])) new BinaryFormatter().Serialize(file, Samples.Played());
                return 0;
            }
            if (args.Length == 2 && args[0] == "check-dairy") return CheckDairy(args[1]);
            if (args.Length == 2 && args[0] == "check-played") {
                return Report("the played save the game loaded and saved again " + args[1], Load(args[1]),
                              Samples.PlayedAndSavedAgain());
            }
        } catch (Exception e) {
            Console.Error.WriteLine(e);
            return 1;
        }
        Console.Error.WriteLine("usage: Assembly-CSharp.exe check-free FILE PLACES | write FILE | check-played FILE | check-dairy FILE");
        return 2;
    }
}
