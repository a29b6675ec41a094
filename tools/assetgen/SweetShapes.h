#pragma once

#include "Canvas.h"
#include "Color.h"

// The kinds of sweet pictures and how each is drawn, in a 400-unit square whose content box
// (SweetLook) the painter has sized from the sweet's display offset.
enum class SweetShape {
    Cake,
    Roll,
    Tart,
    Cookie,
    Cupcake,
    Bread,
    Macaron,
    Madeleine,
    Pancake,
    Pudding,
    Jelly,
    IceCream,
    Parfait,
    FruitBowl,
    Sandwich,
    Mochi,
    Donut,
    Churros,
    Fritter,
    Glass,
    Shake,
    Truffle,
    Crepe,
    Dorayaki,
    MontBlanc,
    Pie,
    BakedApple,
    RabbitApple,
    Float,
    Sherbet,
    Daifuku,
    // Fruit dishes served as they are
    FruitPunch,
    BerriesMilk,
    YogurtCup,
    FruitPlatter,
    ChocoBanana,
    GranolaBowl,
    HoneyJar,
    KiwiHalf,
    TomatoBowl,
    MangoHedgehog,
    GrapesCheese,
    PineappleBoat,
    // Drinks
    MilkBottle,
    CocoaMug,
    MilkTea,
    TeaPot,
    LatteGlass,
    CafeBowl,
    TakeawayCup,
    ShirukoBowl,
    Yunomi,
    SmoothieJar,
    Pitcher,
    JuiceBottle,
    Lassi,
    Highball,
    Goblet,
    HotGlass,
    // Fried sweets
    PonDeRing,
    FilledDonut,
    Malasada,
    CroissantDonut,
    CinnamonDonut,
    Kenpi,
    Karinto,
    Chips,
    SesameBalls,
    FriedBuns,
    FriedMochi,
    CandiedPotato,
    FriedBanana,
    FriedIce,
    Andagi,
    CheeseBalls,
    Popcorn,
    Beignets,
    AppleFritter,
    AgePan,
    // Baked
    ButterCookie,
    PinwheelCookie,
    AlmondCookie,
    JamCookie,
    SnowballCookie,
    CheckerCookie,
    Gingerbread,
    WeddingCake,
    ChiffonCake,
    CheeseCake,
    LoafCake,
    LemonCake,
    OperaSlice,
    GaletteRois,
    // Chilled
    Gelato,
    SoftServe,
    PuddingJar,
    AnninTofu,
    Yokan,
    Sorbet,
    IceCandy,
    Tiramisu,
    Financier,
    GateauChocolat,
    Castella,
    CreamPuff,
    Eclair,
    Millefeuille,
    Florentine,
    Meringue,
    LangueDeChat,
    AnButterSand,
    EggTart,
    Baumkuchen,
    Souffle,
    PannaCotta,
    Blancmange,
    SweetPotato,
    Sachertorte,
    Fraisier,
    MilleCrepe,
    ForetNoire,
    Anmitsu,
    BuckwheatGalette,
    // Japanese sweets
    Warabi,
    BrownWarabi,
    Ohagi,
    ZundaMochi,
    Mitarashi,
    KuriManju
};

// The fruit or flavour a sweet's name calls for, drawn as its topping.
enum class Fruit {
    None,
    Strawberry,
    Berry,
    Blueberry,
    Banana,
    Orange,
    Lemon,
    Yuzu,
    Kiwi,
    Cherry,
    Grape,
    Peach,
    Mango,
    Chestnut,
    Apple,
    Pineapple,
    Melon,
    Matcha,
    Choco,
    Tomato,
    Carrot,
    Mint,
    Sesame,
    Edamame,
    Peanut,
    Maple,
    Honey,
    Pumpkin,
    Pear
};

struct SweetLook {
    Color myMain;
    Color mySecond;
    Color myAccent;
    int myVariant = 0;
    Fruit myFruit = Fruit::None;
    // The content box in 400-unit space: centre x, bottom y, width and height.
    double myCx = 200.0;
    double myBottom = 392.0;
    double myW = 330.0;
    double myH = 300.0;
    double top() const { return myBottom - myH; }
    double left() const { return myCx - myW / 2.0; }
};

class SweetShapes {
public:
    static void draw(const Canvas& c, SweetShape shape, const SweetLook& look);
    // A small finishing touch at (x, y), the top-right corner of the drawn sweet, chosen by ID.
    static void garnish(const Canvas& c, const SweetLook& look, double x, double y);
};
