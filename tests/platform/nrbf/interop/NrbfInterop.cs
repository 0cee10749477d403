// The .NET half of the interop test, built by mcs into Assembly-CSharp.exe so that its classes
// live in the assembly our writer names. It uses .NET's own BinaryFormatter:
//   mono Assembly-CSharp.exe write DIR   writes DIR/GameData.nrbf, GameDataEmpty.nrbf, ValueKinds.nrbf
//   mono Assembly-CSharp.exe check DIR   reads the streams our C++ writer made and checks every value
//   mono Assembly-CSharp.exe bench FILE ROUNDS   prints nanoseconds per read-and-write of a GameData
// The classes mirror the game's save records (src/state) and ValueKinds in
// tests/platform/nrbf/SaveSamples.h member for member.

using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class ValueKinds {
    public int number;
    public long big;
    public float ratio;
    public double precise;
    public bool flag;
    public byte small;
    public string text, emptyText, missingText;
    public CarType car;
    public Vector3Serializer position;
    public PlayerCar first, again, none;
    public PlayerTrailer trailer, noTrailer;
    public List<int> numbers;
    public List<string> words;
    public List<Vector3Serializer> emptyList;
    public List<PlayerCar> sharedCars;
    public string[] names;
    public float[] floats;
    public bool[] bools;
    public CarType[] carTypes;
    public byte[] bytes;
    public PlayerCar[] sparse;
    public int[,] numberGrid;
}

public static class Samples {
    static PlayerCar MakeCar(int i) {
        var car = new PlayerCar();
        car.type = (CarType)i;
        car.engineUpgrade = i;
        car.brakeUpgrade = i + 1;
        car.steerUpgrade = 2;
        car.tankVolume = 50.5f - i;
        car.MAXTANKVOLUME = 100;
        car.durability = 75.25f;
        car.MAXDURABILITY = 100;
        car._capacity = 10 * i;
        car._maxCapacity = 40;
        car.price = 1000 * i;
        car.bought = i != 2;
        car.current = i == 0;
        return car;
    }

    static PlayerTrailer MakeTrailer(int i) {
        var trailer = new PlayerTrailer();
        trailer.type = (TraktorInstrumentType)i;
        trailer.price = 500 + i;
        trailer.bought = true;
        trailer.current = i == 1;
        trailer._capacity = i;
        trailer._maxCapacity = 8;
        return trailer;
    }

    static FieldInformation MakeField(int i, int rows, int columns) {
        var field = new FieldInformation();
        field.fieldName = i == 0 ? "field_0" : "Поле №1 — ☀";
        field.cells = new FieldCellInformation[rows, columns];
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                var cell = new FieldCellInformation();
                cell.state = (FieldState)((r + c) % 4);
                cell.cellScaleY = r * 0.25f + c * 0.125f;
                field.cells[r, c] = cell;
            }
        }
        field.bought = i == 0;
        field.cutCells = 5 + i;
        field.grownCells = rows * columns;
        field.harvestedCells = 3;
        field.tuks = 1;
        field.CellsForTukemaker = 2;
        field.HarvestedByTukemaker = 1;
        return field;
    }

    static Vector3Serializer Position(int i) { return new Vector3Serializer(i, 0.5f, -2.0f * i); }
    static QuaternionSerializer Rotation(int i) { return new QuaternionSerializer(0, 0.5f * i, 0, 1); }

    public static GameData MakeGameData() {
        var data = new GameData();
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
        data.cars = new PlayerCar[4];
        data.carPositions = new Vector3Serializer[4];
        data.carRotations = new QuaternionSerializer[4];
        for (int i = 0; i < 4; ++i) {
            data.cars[i] = MakeCar(i);
            data.carPositions[i] = Position(i);
            data.carRotations[i] = Rotation(i);
        }
        data.trailers = new PlayerTrailer[] { MakeTrailer(0), MakeTrailer(1) };
        data.fields = new List<FieldInformation> { MakeField(0, 3, 4), MakeField(1, 2, 5) };
        data.hayPositions = new List<Vector3Serializer> { Position(5), Position(6) };
        data.hayRotations = new List<QuaternionSerializer> { Rotation(5), Rotation(6) };
        data.feedPositions = new List<Vector3Serializer> { Position(7) };
        data.feedRotations = new List<QuaternionSerializer> { Rotation(7) };
        return data;
    }

    public static ValueKinds MakeValueKinds() {
        var kinds = new ValueKinds();
        kinds.number = -123456;
        kinds.big = -9000000000L;
        kinds.ratio = -0.1f;
        kinds.precise = 3.141592653589793;
        kinds.flag = true;
        kinds.small = 250;
        kinds.text = "Ñandú — 日本語 🚜 ☀";
        kinds.emptyText = "";
        kinds.car = CarType.MilkTruck;
        kinds.position = new Vector3Serializer(1.5f, -2.25f, 1e-3f);
        kinds.first = MakeCar(3);
        kinds.again = kinds.first;
        kinds.trailer = MakeTrailer(4);
        kinds.numbers = new List<int> { 1, -2, 2147483647 };
        kinds.words = new List<string> { "alpha", "", "ω" };
        kinds.emptyList = new List<Vector3Serializer>();
        kinds.sharedCars = new List<PlayerCar> { kinds.first, null, kinds.first };
        kinds.names = new string[] { "a", null, null, "b" };
        kinds.floats = new float[] { 0.5f, -1.0f };
        kinds.bools = new bool[] { true, false, true };
        kinds.carTypes = new CarType[] { CarType.JCB, CarType.Harvester };
        kinds.bytes = new byte[] { 0, 127, 255 };
        kinds.sparse = new PlayerCar[300];
        kinds.sparse[299] = MakeCar(1);
        kinds.numberGrid = new int[2, 3];
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 3; ++c) kinds.numberGrid[r, c] = 10 * r + c;
        }
        return kinds;
    }
}

public static class Program {
    static object Load(string path) {
        using (var file = File.OpenRead(path)) return new BinaryFormatter().Deserialize(file);
    }

    static void Save(string path, object graph) {
        using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, graph);
    }

    static int Check(string dir) {
        var differences = new List<string>();
        var game = (GameData)Load(Path.Combine(dir, "GameData.nrbf"));
        Deep.Compare(game, Samples.MakeGameData(), "GameData", differences);
        var empty = (GameData)Load(Path.Combine(dir, "GameDataEmpty.nrbf"));
        Deep.Compare(empty, new GameData(), "GameDataEmpty", differences);
        var kinds = (ValueKinds)Load(Path.Combine(dir, "ValueKinds.nrbf"));
        Deep.Compare(kinds, Samples.MakeValueKinds(), "ValueKinds", differences);
        if (!ReferenceEquals(kinds.first, kinds.again)) differences.Add("ValueKinds: first and again are two objects");
        if (!ReferenceEquals(kinds.sharedCars[0], kinds.first) || !ReferenceEquals(kinds.sharedCars[2], kinds.first)) {
            differences.Add("ValueKinds: sharedCars does not hold first");
        }
        foreach (string difference in differences) Console.Error.WriteLine(difference);
        if (differences.Count == 0) Console.WriteLine(".NET read the C++ streams from " + dir);
        return differences.Count == 0 ? 0 : 1;
    }

    static int Write(string dir) {
        Directory.CreateDirectory(dir);
        Save(Path.Combine(dir, "GameData.nrbf"), Samples.MakeGameData());
        Save(Path.Combine(dir, "GameDataEmpty.nrbf"), new GameData());
        Save(Path.Combine(dir, "ValueKinds.nrbf"), Samples.MakeValueKinds());
        return 0;
    }

    // Reads and writes the given GameData stream, rounds times, as the benchmark's .NET side.
    static int Bench(string path, int rounds) {
        byte[] bytes = File.ReadAllBytes(path);
        var formatter = new BinaryFormatter();
        var output = new MemoryStream();
        for (int warm = 0; warm < 3; ++warm) {
            formatter.Serialize(output, formatter.Deserialize(new MemoryStream(bytes)));
            output.SetLength(0);
        }
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < rounds; ++i) {
            object graph = formatter.Deserialize(new MemoryStream(bytes));
            output.SetLength(0);
            formatter.Serialize(output, graph);
        }
        clock.Stop();
        Console.WriteLine((long)(clock.Elapsed.TotalMilliseconds * 1e6 / rounds));
        return 0;
    }

    public static int Main(string[] args) {
        try {
            if (args.Length == 2 && args[0] == "write") return Write(args[1]);
            if (args.Length == 2 && args[0] == "check") return Check(args[1]);
            if (args.Length == 3 && args[0] == "bench") return Bench(args[1], int.Parse(args[2]));
        } catch (Exception e) {
            Console.Error.WriteLine(e);
            return 1;
        }
        Console.Error.WriteLine("usage: Assembly-CSharp.exe write|check DIR | bench FILE ROUNDS");
        return 2;
    }
}
