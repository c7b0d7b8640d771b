// Pictures, animation sets, system pictures and models by what they show; the numbers are the
// tables' ids.
#pragma once

namespace qv {

// The image table: bullet kinds, the player's pictures, effects.
enum ImageId : int {
  kImgNone = 0,
  kImgPlayerShot = 1,
  kImgKaihouShot = 2,
  kImgBarrier = 3,
  kImgBulletS = 4,
  kImgBulletM = 5,
  kImgUnused = 6,  // an empty entry
  kImgEllipse = 7,   // Daen
  kImgRice = 8,      // Kome
  kImgOrb = 9,       // Onmyou
  kImgOrbL = 10,     // Onmyou_M, the large orb
  kImgStarS = 11,
  kImgStarM = 12,
  kImgWave = 13,
  kImgTalisman = 14, // Huda
  kImgKnife = 15,
  kImgButterfly = 16,
  kImgLaser = 17,
  kImgRipple = 18,
  kImgColourBall = 19,
  kImgPetalEffect = 20,
  kImgRing = 21,
  kImgTarget = 22,
  kImgChainText = 23,
  kImgPetal = 24,
  kImgSpellBack = 25,
  kImgCount  // the table's size
};
// The laser picture's third colour row, darker, drawn subtracted (rows 0 and 1 are White and
// Black as in every picture).
constexpr int kLaserDarkRow = 2;

// Animation sets; an enemy's kind is the set it is drawn with.
enum AnimSetId : int {
  kAnimNone = 0,
  kAnimPlayer = 1,
  kAnimOption = 2,
  kAnimKedama = 3,
  kAnimYousei = 4,
  kAnimYousei2 = 5,
  kAnimCircle = 6,
  kAnimDoll = 7,
  kAnimOrrery = 8,
  kAnimOnmyou = 9,
  kAnimPhantom = 10,
  kAnimSakuraCore = 11,
  kAnimSakuraCoreL = 12,
  kAnimSakuraLeaf = 13,
  kAnimNoxa = 14,
  kAnimPelma = 15,
  kAnimQvd = 16,
  kAnimFenrik = 17,
  kAnimSorel = 18,
  kAnimBrisk = 19,
  kAnimTobri = 20,
  kAnimGessa = 21,
  kAnimWendle = 22,
  kAnimOrvane = 23,
  kAnimPibb = 24,
  kAnimLorn = 25,
  kAnimCalith = 27,
  kAnimTree = 28,
  kAnimTree2 = 29,
  kAnimRock = 30,
  kAnimCount  // the table's size (26 is an empty entry)
};

// The model table (id 0 holds none).
enum ModelId : int {
  kModelNone = 0,
  kModelCloudWhite = 1,   // Kumo1
  kModelCloudShadow = 2,  // Kumo2
  kModelCloudBlend = 3,
  kModelNightDome = 4,    // doom
  kModelForest = 5,       // mori
  kModelForest2 = 6,      // mori2
  kModelCloudPipe = 7,
  kModelCloudPipe2 = 8,
  kModelCloudPipe3 = 9,
  kModelGround = 10,      // tuti
  kModelWater = 11,
  kModelRiverBed = 12,    // mizuSoko
  kModelRiverRocks = 13,  // kawaIwa
  kModelTree = 14,
  kModelWaterfall = 15,   // taki
  kModelMist = 16,        // kiri
  kModelSkyDome = 17,
  kModelSakuraRoad = 18,
  kModelSakura = 19,
  kModelGapDome = 20,     // SkimaDoom
  kModelDravel = 21,
  kModelDimensionPipe = 22,
  kModelCount  // the table's size
};

// The system-picture table: screens, the head-up display, titles, spell names and cut-ins.
enum SysId : int {
  kSysWeakup = 0,
  kSysTitleStr = 1,
  kSysCircleStr = 2,
  kSysVer = 3,
  kSysIcon = 4,
  kSysBackObj1 = 5,
  kSysBackObj2 = 6,
  kSysBackObj3 = 7,
  kSysBackObj4 = 8,
  kSysBackObj5 = 9,
  kSysFlame = 10,
  kSysDialSegment = 11,  // LifeGauge
  kSysLifeIcon = 12,
  kSysPlate = 13,        // KaihouGauge1
  kSysCounterIcon = 14,  // ScoreIcon
  kSysHexagon = 15,
  kSysOpeningLines = 16,  // ware
  kSysBloomLetters = 17,  // kaika
  kSysWarning = 18,       // Syouzyo
  kSysBand = 19,          // SquareLine
  // Each chapter's title letters, then its subtitle.
  kSysCh1Title = 20,
  kSysCh1Subtitle = 21,
  kSysCh2Title = 22,
  kSysCh2Subtitle = 23,
  kSysCh3Title = 24,
  kSysCh3Subtitle = 25,
  kSysCh4Title = 26,
  kSysCh4Subtitle = 27,
  kSysCh5Title = 28,
  kSysCh5Subtitle = 29,
  kSysChExTitle = 30,
  kSysChExSubtitle = 31,
  kSysKaihouStart = 32,
  kSysFinalText0 = 33,
  kSysFinalText1 = 34,
  kSysFinalText2 = 35,
  kSysFinalText3 = 36,
  kSysFinalText4 = 37,
  kSysFinalText5 = 38,
  // Boss names, and each spell-name strip with the overlay tinted in the boss's colour.
  kSysNoxaName = 39,
  kSysNoxaSpell = 40,
  kSysNoxaSpellOverlay = 41,
  kSysPelmaName = 42,
  kSysPelmaSpell = 43,
  kSysPelmaSpellOverlay = 44,
  kSysPairName = 45,  // ch3: Sorel and Brisk
  kSysPairSpell = 46,
  kSysPairSpellOverlay = 47,
  kSysTobriName = 48,
  kSysGessaName = 49,
  kSysWendleName = 50,
  kSysHeroineSpell = 51,  // Syuzinkou
  kSysHeroineSpellOverlay = 52,
  // 53 is an empty entry
  kSysOrvaneSpell = 54,
  kSysOrvaneSpellOverlay = 55,
  kSysKaihouSpell = 56,
  kSysKaihouSpellOverlay = 57,
  // Cut-ins (the portraits), two colours each.
  kSysCutInCali = 58,
  kSysCutInNoxa2 = 59,
  kSysCutInNoxa3 = 60,
  kSysCutInPelma1 = 61,
  kSysCutInPelma2 = 62,
  kSysCutInQvd = 63,
  kSysCutInFenrik = 64,
  kSysCutInSorelBrisk1 = 65,
  kSysCutInSorelBrisk2 = 66,
  kSysCutInSorelBrisk3 = 67,
  kSysCutInTobri = 68,
  kSysCutInGessa = 69,
  kSysCutInWendle = 70,
  kSysCutInHeroine = 71,  // Syuzikou
  kSysCutInShikigami = 72,
  kSysCutInOrvane1 = 73,
  kSysCutInOrvane2 = 74,
  kSysCount  // the table's size
};

}  // namespace qv
