// The figures a table of designs computes to, down to the last bit, against
// the figures the program computed for them when they were recorded: the
// solved sections, the outline read at heights and half-breadths, the
// station polygons, the hull's totals and volume table, the numbers a save
// writes and the design gate's verdict. A change meant to make the
// computation faster must leave every one of them as it was.
#include "DesignFixtures.h"
#include "support/DesignWriteFixture.h"

#include "core/DesignStoreIndex.h"
#include "core/NowCopy.h"
#include "core/HeldFailures.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "persistence/DesignFileContent.h"

#include <QByteArrayView>
#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

using W = WriteReadCore;

// The bits of every value added, in order, as 16 hexadecimal digits.
class Digest {
public:
    template <typename T>
    void add(T value)
    {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        hash.addData(QByteArrayView(bytes, sizeof(T)));
    }
    void add(const QString& text)
    {
        add(static_cast<int>(text.size()));
        hash.addData(text.toUtf8());
    }
    QString hex() const { return QString::fromLatin1(hash.result().toHex().left(16)); }

private:
    QCryptographicHash hash{QCryptographicHash::Sha256};
};

struct Figures {
    QString sections, outline, polygons, hull, file, verdict;
};

void addSection(Digest& d, const CrossSection& s)
{
    for (const double v : {s.rDeckHt,
                           s.rSeamHt,
                           s.rDraft,
                           s.rSeamHalfWth,
                           s.rWatHalfWth,
                           s.Y_ip,
                           s.X_sp,
                           s.Y_sp,
                           s.rQuadChord,
                           s.rQuadAngle,
                           s.rQuadArea,
                           s.rQuadDiaArcArea,
                           s.rQuadIsoArcArea,
                           s.rIsoAngle,
                           s.rQuadNearCorner,
                           s.rArea,
                           s.rMinHalfKeel,
                           s.rMaxKeelAng,
                           s.rMaxWatAng,
                           s.rActualWatAng,
                           s.rWetSurOneSec,
                           s.X_ip,
                           s.rQuadFarCorner,
                           s.xFirst,
                           s.yFirst,
                           s.xCenter,
                           s.yCenter,
                           s.rRadius,
                           s.angStart,
                           s.angEnd})
        d.add(v);
    for (const int v : {s.iTypeIntersection, s.iTypeBottom, s.iPoint, s.fUnsettled ? 1 : 0})
        d.add(v);
    d.add(s.sSolveNote);
}

// The outline of one section read one point at a time, as the drawings, the
// outputs and the polygons read it: heights every 2.5 mm from below the keel
// to above the deck, half-breadths at sixteenths of the seam's.
void addOutline(Digest& d, const CrossSection& s)
{
    for (double y = -s.rDraft - 5; y <= s.rDeckHt + 5; y += 2.5) {
        d.add(s.rChosenSideHullX_Y(y));
        d.add(s.rChosenDeckX_Y(y));
    }
    for (int i = 0; i <= 16; ++i) {
        const double x = s.rSeamHalfWth * i / 16.0;
        d.add(s.rChosenSideHullY_X(x));
        d.add(s.rChosenSideY_X(x));
        d.add(s.rChosenDeckY_X(x));
    }
}

void addPolygon(Digest& d, const PolyXS& p)
{
    d.add(p.rFlat ? p.rFlat->uBound() : -2);
    if (p.rFlat) {
        const Sing4Array& rows = *p.rFlat;
        for (int r = 0; r <= rows.uBound(); ++r) {
            for (const float v : {rows.get1(r), rows.get2(r), rows.get3(r), rows.get4(r)})
                d.add(v);
        }
    }
    for (const double v : {p.area, p.circumference, p.centerOfGravity})
        d.add(v);
    d.add(p.iPolyZ);
    d.add(p.seamElement);
}

void addContent(Digest& d, const DesignFileContent& c)
{
    for (const int v : c.values)
        d.add(v);
    d.add(c.name);
    d.add(c.note);
    for (const QList<QPoint>* points : {&c.deck, &c.rocker, &c.seamWidth}) {
        d.add(static_cast<int>(points->size()));
        for (const QPoint& p : *points) {
            d.add(p.x());
            d.add(p.y());
        }
    }
}

void addVerdict(Digest& d, const DesignGate::Verdict& v)
{
    d.add(v.refusal);
    d.add(v.waterlineWidth);
    for (const QStringList* texts : {&v.notices, &v.failures}) {
        d.add(static_cast<int>(texts->size()));
        for (const QString& text : *texts)
            d.add(text);
    }
    d.add(static_cast<int>(v.deck.size()));
    for (const QPoint& p : v.deck) {
        d.add(p.x());
        d.add(p.y());
    }
    d.add(v.wettedSurface);
    d.add(v.largestWettedStrip);
    d.add(v.hullCapacity);
    d.add(v.beyondItsBox);
}

// A design laid out in a design object, as a reader or Create lays it out.
using Placing = std::function<void(Kayak& design, const DesignWrite& write)>;

// The design computed as the design gate computes it, then judged by it.
Figures figuresOf(const Placing& place)
{
    Digest sections, outline, polygons, hull, file, verdict;
    {
        Kayak design(Kayak::Memory::None);
        const HeldFailures told;
        place(design, fixtureWrite());
        const bool ready = design.kayakCore->GetNewKayakReady(fixtureWrite());
        addContent(file, DesignFileWriter::contentToSave(*design.kayakCore));
        const Birdview::SeamWaterOutcome waterline = design.BV->KeepWaterlineInsideSeam(fixtureWrite());
        design.UM->UpdateEverything();
        for (const CrossSection& s : design.XG->axXS) {
            addSection(sections, s);
            addOutline(outline, s);
        }
        PolyKayak& stations = *design.PolyVorn;
        const bool withinTable = stations.BuildFor(design);
        for (const PolyXS& p : stations.axPoly)
            addPolygon(polygons, p);
        for (const double v : {stations.totalDisplacementKG, stations.totalSurfaceCM2, stations.polyWaterline,
                               stations.totalCenterGravity, design.CA->rDisplacement, design.XG->rTotalWettedSurface()})
            hull.add(v);
        for (const int v :
             {stations.polyNum, stations.TotalVolumeCM3, stations.volumeTooLargeAt.value_or(-1),
              design.XG->stationOfLargestWettedStrip(), withinTable ? 1 : 0, ready ? 1 : 0, waterline.inside ? 1 : 0})
            hull.add(v);
        for (int i = 0; i <= stations.VolWaterlineMM3.UBound(); ++i) {
            hull.add(stations.VolWaterlineMM3.get1(i));
            hull.add(stations.VolWaterlineMM3.get2(i));
        }
        addContent(file, DesignFileWriter::contentToSave(*design.kayakCore));
        for (const DialogService::Message& m : told.messages())
            file.add(m.text);
    }
    addVerdict(verdict, DesignGate::judge([&place](Kayak& scratch) { place(scratch, fixtureWrite()); }));
    return {sections.hex(), outline.hex(), polygons.hex(), hull.hex(), file.hex(), verdict.hex()};
}

DesignFileContent tutorContent()
{
    const DesignFixtures::Design t = DesignFixtures::tutor();
    DesignFileContent c;
    c.values = t.values;
    c.name = t.name;
    c.note = t.note;
    c.deck = t.deck;
    return c;
}

Placing opened(const DesignFileContent& content)
{
    return [content](Kayak& k, const DesignWrite& write) { DesignFileReader::apply(write, *k.kayakCore, content, QString()); };
}

Placing tutorWith(const std::vector<std::pair<int, int>>& values)
{
    DesignFileContent c = tutorContent();
    for (const auto& [row, value] : values)
        c.values[static_cast<size_t>(row)] = value;
    return opened(c);
}

// The tutor 5005 mm long, its waterline ends and its last deck point off the
// 10 mm grid of the sections.
Placing tutorOffTheGrid()
{
    DesignFileContent c = tutorContent();
    c.values[W::iLength] = 5005;
    c.values[W::iEnter] = 15;
    c.values[W::iLeave] = 4995;
    c.deck = {{50, 390}, {1800, 220}, {2350, 260}, {2800, 190}, {3000, 270}, {4985, 200}};
    return opened(c);
}

Placing tutorWithRocker(const QList<QPoint>& points)
{
    DesignFileContent c = tutorContent();
    c.rocker = points;
    c.values[W::iTotRockPoint] = static_cast<int>(points.size());
    c.values[W::iTwkRockInUse] = 1;
    return opened(c);
}

Placing tutorWithSeamWidth(const QList<QPoint>& points)
{
    DesignFileContent c = tutorContent();
    c.seamWidth = points;
    c.values[W::iTotSmWthPoint] = static_cast<int>(points.size());
    c.values[W::iTwkSmWthInUse] = 1;
    return opened(c);
}

// Create's design of the length, width class and displacement (cm³), with
// the side and deck families changed where given.
Placing created(int length, int widthClass, int displacement, int side = -1, int deck = -1)
{
    return [=](Kayak& k, const DesignWrite& write) {
        k.kayakCore->beginCore(write, QStringLiteral("Petrel"), QString(), length, widthClass, displacement);
        if (side >= 0)
            k.kayakCore->nowInts(write).set2(W::iSideType, side);
        if (deck >= 0)
            k.kayakCore->nowInts(write).set2(W::iDeckType, deck);
    };
}

struct RecordedDesign {
    const char* name;
    Placing place;
    Figures recorded;
};

const std::vector<RecordedDesign>& recordedDesigns()
{
    static const std::vector<RecordedDesign> designs = {
        {"the tutor",
         [](Kayak& k, const DesignWrite& write) { k.kayakCore->defaultCore(write); },
         {"951573dd43a37f8b", "42b25b1999473c57", "b0bdde1430e3f3f0", "ce52b9a9f432a216", "c282f7965714d8c9",
          "ba12959e8deda5b0"}},
        {"the tutor opened from its file",
         opened(tutorContent()),
         {"951573dd43a37f8b", "42b25b1999473c57", "b0bdde1430e3f3f0", "ce52b9a9f432a216", "c282f7965714d8c9",
          "ba12959e8deda5b0"}},
        {"hollow side, arch deck",
         tutorWith({{W::iSideType, 0}, {W::iDeckType, 1}, {W::iMinKeelHalf, 10}}),
         {"6df5bd05e22dac4b", "1b0e582327fd39d6", "1fc0612dddf46f9e", "9f11f3699d3a3e19", "f037e3094c75b4e9",
          "b2ccb389fac5dc4e"}},
        {"straight side, Bezier deck",
         tutorWith({{W::iSideType, 1}, {W::iDeckType, 2}, {W::iMinSeamHalf, 20}}),
         {"5b50bcb84dc5bd3a", "39ee88cfc33f5650", "9fdb1d9b57da6696", "1f75851812dff076", "cd7b2ff14229e148",
          "ba12959e8deda5b0"}},
        {"sponson side, arch deck peaked",
         tutorWith({{W::iSideType, 3}, {W::iDeckType, 1}, {W::iDeckPeak, 30}}),
         {"951573dd43a37f8b", "7ada9f0926d6ce5e", "3a0cdf7a3615f14d", "640c902368fcbd7c", "ad239a4192d0fb89",
          "ba12959e8deda5b0"}},
        {"old Bezier side code 4, Bezier deck",
         tutorWith({{W::iSideType, 4}, {W::iDeckType, 2}}),
         {"951573dd43a37f8b", "3c7280a41a9fe70b", "b10cad4fd489fd3a", "5c18aacd9592219d", "f209d924290cc43c",
          "ba12959e8deda5b0"}},
        {"ends off the grid",
         tutorOffTheGrid(),
         {"1a7b92b33600d53c", "3815fec10038dcd3", "6422c57838945083", "380c9424dad3ce9e", "30b90cc9bdf0a5d5",
          "73a219af221cdc93"}},
        {"straight side, side angle limit",
         tutorWith({{W::iSideType, 1}, {W::iAddAngSide, 5}}),
         {"07628d74a33ca330", "e35b4b3b36ab0f3b", "7ff3606366720895", "1ee00cbed39d7b4b", "bc550dff2a634e83",
          "1d00354bde8c60bd"}},
        {"rocker tweak",
         tutorWithRocker({{0, 330}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}}),
         {"35b475d677e320c9", "c016d76f6b2acab2", "3dfd2a9340778c8a", "78d76deae97f324f", "c9641c5f5632e383",
          "7f0e64409798926f"}},
        {"deep rocker tweak",
         tutorWithRocker({{0, 330}, {200, 0}, {1500, -90}, {2700, -175}, {4950, 0}, {5000, 180}}),
         {"2d552e42a1194639", "7e3dd2e47c203ec6", "085209d2d942ab19", "e9f657e4be5628e2", "dd75e2eb81d47e5f",
          "9f576afd582e965e"}},
        {"rocker tweak above the bow seam",
         tutorWithRocker({{0, 330}, {5, 371}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}}),
         {"78a8f09a77c61441", "7c3b5ed4f70c63a1", "51495ed22f40aa75", "e52f3cdeb4c16baf", "182c37407c27131c",
          "ed7016b7fa96678a"}},
        {"rocker tweak beyond the heights of a design",
         tutorWithRocker({{0, 330}, {200, 0}, {2700, -100000}, {4950, 0}, {5000, 180}}),
         {"8f1a8fdc24a98e8c", "8063eb5dc0f11567", "79fa4e13f2a1d76c", "0940b2ff06b7a5a2", "8437cb62eb23feca",
          "5957c00a68c7cee2"}},
        {"seam-width tweak",
         tutorWithSeamWidth({{0, 5}, {1500, 250}, {3200, 300}, {5000, 5}}),
         {"fa6a82c4ed23c1cc", "68c3c36faec85644", "44e3ea4d1d2412f5", "11196c25aa8c47ac", "711343b9514d449e",
          "ba12959e8deda5b0"}},
        {"seam-width tweak narrowing the waterline",
         tutorWithSeamWidth({{0, 5}, {3200, 290}, {5000, 5}}),
         {"66716db606556281", "a478ffa6a03b54fd", "07b38f20689d4170", "ce234dee4de4d61a", "dc9b7d4aedf2d05a",
          "77ffca0361becc69"}},
        {"seam pinched inside the waterline",
         tutorWithSeamWidth({{0, 5}, {1786, 24}, {3200, 290}, {5000, 5}}),
         {"368c1e3a2065212b", "401346545cf9c162", "6fb4ab7b4e19cc42", "379a0d7b96eaa0fb", "64a7be89ca422513",
          "1d1f3c8ddc7cca8e"}},
        {"a seam too wide for the volume table",
         tutorWith({{W::iSeamMaxWth, 9900}}),
         {"d249656337e569e6", "d30e302f1d64a27c", "ff33d45df5a70601", "d0ab50a500aed497", "e27758fb5cb361ba",
          "aa11ec85836f2ee3"}},
        {"a greatest section beyond its box",
         tutorWith({{W::iCA_MaxArea, 90000}}),
         {"7cec9691b6bd2343", "5f89fb57ff5315a1", "ad679854766c07f8", "a70201aef81d2310", "4eab5d22c9806f25",
          "83f487b665ff48c3"}},
        {"Create 400 narrow 5 kg",
         created(400, 1, 5000),
         {"c8e02446c44b78d9", "9144d3485c0fe5ce", "e06ba56cf81030b6", "4a100afb7ddf7e0d", "ebe19ba41e1cd7c8",
          "0694e570920d70aa"}},
        {"Create 400 wide 5 kg",
         created(400, 3, 5000),
         {"1aa24e87dc236528", "d2b27cd6ff451fed", "542a0589d549b1ea", "0624bbb0d2dfdb12", "285bc0ba511096d3",
          "41141e8e11b9bd50"}},
        {"Create 1000 average 15 kg",
         created(1000, 2, 15000),
         {"2c96fab0e374d25f", "7592a04c95295df4", "bae67e15a64776af", "73d98c3e9101e701", "ece981ec0164b4bb",
          "5f5f7c8c7901d7ea"}},
        {"Create 2500 narrow 40 kg",
         created(2500, 1, 40000),
         {"8a1fa85f317b45a6", "9fff899138b932a3", "8d5b4d915b7203ce", "2a2d3a4cdc7dec99", "c59ed527e413c638",
          "6d3d3f4e582b7524"}},
        {"Create 3500 average 60 kg, sponson side, arch deck",
         created(3500, 2, 60000, 3, 1),
         {"a326c70140e30457", "dc6d8a51b0220b22", "5072f1d17c712b18", "545cf2d35ad17497", "b96b1230938f21ef",
          "d29262b066e20440"}},
        {"Create 5000 narrow 110 kg",
         created(5000, 1, 110000),
         {"a576d48a25fb74bf", "259834da11ce6661", "c6457184fa7602bc", "40adbbdf4e6be27c", "f0ee81ed33242a9d",
          "0f78bffb35594e18"}},
        {"Create 5000 average 110 kg, hollow side",
         created(5000, 2, 110000, 0),
         {"a1028eacc2895ea1", "e9d3493437a83458", "1346c04184e6852f", "ed025745a1dfab83", "8c1cc981a808a701",
          "d1dbff07909887c2"}},
        {"Create 5000 wide 110 kg, straight side",
         created(5000, 3, 110000, 1),
         {"40dc91825bd96219", "d63c97019c7c4234", "d952a515d6c79514", "c566fd751bec1075", "7af69122f151c62f",
          "c854046068bdf948"}},
        {"Create 6500 narrow 90 kg, Bezier deck",
         created(6500, 1, 90000, -1, 2),
         {"c6825f8691b3281c", "2a4dd84233be5c74", "549115f35dcfe9a6", "66afbc2e2dc63b59", "7a688fca94fbe377",
          "42b45bc8632e5f34"}},
        {"Create 6500 wide 120 kg",
         created(6500, 3, 120000),
         {"2b69985ddc19711d", "d9ff97630eed896e", "abe7fa0ef738bdb2", "83d682a9ed736a08", "a2539012275e3041",
          "8ce54a7211f0b7bb"}},
        {"Create 8000 average 150 kg",
         created(8000, 2, 150000),
         {"b47d489099a8e39a", "173beba4d57459bf", "203136addbb949bc", "4401a4388a0b45c9", "02261142ee9059f2",
          "2fe99a9479ef8880"}},
        {"Create 8000 wide 200 kg, sponson side",
         created(8000, 3, 200000, 3),
         {"58d7fdf4fbdaf279", "d932db72bbda73ed", "08f87d852ac55f20", "7a73f094362f373e", "25ee6e8c48e45e87",
          "ea0b843e45ffd0c0"}},
    };
    return designs;
}

TEST(RecordedHullFigures, EveryDesignComputesToTheFiguresRecordedForIt)
{
    for (const RecordedDesign& design : recordedDesigns()) {
        SCOPED_TRACE(design.name);
        const Figures now = figuresOf(design.place);
        EXPECT_EQ(now.sections, design.recorded.sections);
        EXPECT_EQ(now.outline, design.recorded.outline);
        EXPECT_EQ(now.polygons, design.recorded.polygons);
        EXPECT_EQ(now.hull, design.recorded.hull);
        EXPECT_EQ(now.file, design.recorded.file);
        EXPECT_EQ(now.verdict, design.recorded.verdict);
    }
}

}  // namespace
