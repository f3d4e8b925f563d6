#pragma once

namespace TALMERIX::DB {

// The tutorial record, saved as "Tutorial".
class TutorialData {
public:
    // The tutorial step reached, a TutorialOrder value; 8 when it is over.
    int TutorialCount = 0;
    // The goods-shop tutorial was shown.
    bool GoodsShopTutorial = false;
    // The snack-shop tutorial was shown.
    bool SnackShopTutorial = false;

    // The saved members, in file order.
    template <typename Fields>
    void Describe(Fields& fields) {
        fields.Field("TutorialCount", TutorialCount);
        fields.Field("GoodsShopTutorial", GoodsShopTutorial);
        fields.Field("SnackShopTutorial", SnackShopTutorial);
    }
};

}  // namespace TALMERIX::DB
