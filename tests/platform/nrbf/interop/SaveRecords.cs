// The save file's records as the game's C# assembly declares them: names, member order and types.
// Compiled into both .NET test programs (the serializer's and the save's), so they agree.

using System;
using System.Collections.Generic;

public enum CarType { Traktor = 0, Harvester = 1, JCB = 2, MilkTruck = 3 }
public enum TraktorInstrumentType { Harvester = 0, TukMaker = 1, PricepContainer = 2, JCB = 3, Mixer = 4 }
public enum FieldState { PlantGrow = 0, ReadyToCutting = 1, ReadyToTukMake = 2, none = 3 }
public enum Agriculture { Wheat = 0 }

[Serializable]
public struct Vector3Serializer {
    public float x, y, z;
    public Vector3Serializer(float x, float y, float z) { this.x = x; this.y = y; this.z = z; }
}

[Serializable]
public struct QuaternionSerializer {
    public float x, y, z, w;
    public QuaternionSerializer(float x, float y, float z, float w) { this.x = x; this.y = y; this.z = z; this.w = w; }
}

[Serializable]
public class PlayerCar {
    public CarType type;
    public int engineUpgrade;
    public int brakeUpgrade;
    public int steerUpgrade;
    public float tankVolume;
    public float MAXTANKVOLUME;
    public float durability;
    public float MAXDURABILITY;
    public int _capacity;
    public int _maxCapacity;
    public int price;
    public bool bought;
    public bool current;
}

[Serializable]
public class PlayerTrailer {
    public TraktorInstrumentType type;
    public int price;
    public bool bought;
    public bool current;
    public int _capacity;
    public int _maxCapacity;
}

[Serializable]
public class FieldCellInformation {
    public FieldState state;
    public Agriculture agriculture;
    public float cellScaleY;
}

[Serializable]
public class FieldInformation {
    public string fieldName;
    public Agriculture type;
    public FieldCellInformation[,] cells;
    public bool bought;
    public int cutCells;
    public int grownCells;
    public int harvestedCells;
    public int tuks;
    public int CellsForTukemaker;
    public int HarvestedByTukemaker;
    public float cellStep = 2;
}

[Serializable]
public class GameData {
    public int currentCar;
    public int playerLevel;
    public int missionLevel;
    public int highestLevel;
    public int steeringType;
    public int tutorialCompleted;
    public int tutorialCompletedLogging;
    public int tutorialCompletedTow;
    public int menuSteeringChoose;
    public int seeds;
    public int maxSeeds;
    public int fertilizer;
    public int maxFertilizer;
    public int kuhnState;
    public float kuhnLevelFilling;
    public int kuhnFeedCount;
    public int kuhnHayCount;
    public int kuhnCount;
    public bool full;
    public bool filling;
    public bool feederFull;
    public float feederLevelFilling;
    public bool feederFilling;
    public bool milkStationFull;
    public float milkStationLevelFilling;
    public bool milkStationFilling;
    public bool milkTruckFull;
    public float milkTruckLevelFilling;
    public PlayerCar[] cars;
    public PlayerTrailer[] trailers;
    public List<FieldInformation> fields;
    public Vector3Serializer[] carPositions;
    public QuaternionSerializer[] carRotations;
    public List<Vector3Serializer> hayPositions;
    public List<QuaternionSerializer> hayRotations;
    public List<Vector3Serializer> cutGrassPositions;
    public List<QuaternionSerializer> cutGrassRotations;
    public List<Vector3Serializer> feedPositions;
    public List<QuaternionSerializer> feedRotations;
    public byte[] fogOfWar;
}
