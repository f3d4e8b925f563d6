#pragma once

namespace TALMERIX::DB {

// The record of one facility slot of a stage.
class BuildingData {
public:
    // -1 while locked; 0, 1, 2 after the unlock and each of two upgrades.
    int Level = -1;
    // Model variant chosen at the last upgrade.
    int ModelingIndex = 0;
    // The facility's staff member is hired.
    bool HireStaff = false;
    // Carried in the record; nothing sets it.
    bool NeedMaintenance = false;
    // The income pile's amount as the pile last wrote it; piles start empty, so nothing reads it.
    int SaveMoney = 0;

    // The saved members, in file order.
    template <typename Fields>
    void Describe(Fields& fields) {
        fields.Field("Level", Level);
        fields.Field("ModelingIndex", ModelingIndex);
        fields.Field("HireStaff", HireStaff);
        fields.Field("NeedMaintenance", NeedMaintenance);
        fields.Field("SaveMoney", SaveMoney);
    }

    // True while the facility is not built.
    bool Islocked() const { return Level < 0; }
    // One level up, never past 2 nor back to locked, with the chosen model variant.
    void LevelUp(int modelIndex);
};

}  // namespace TALMERIX::DB
