// The picture follows the measurement file as it is saved, with no input: each way of saving
// redraws the disc and the readouts once, a burst of writes a few times at most, and neither
// another file in the folder nor the redraw's own reading of the file redraws anything.
#include "MainWindowFixture.h"
#include "tests/driver/EventCounter.h"

#include "picture/RingGeometry.h"
#include "vcl/ChangeBurst.h"
#include "vcl/Panel.h"
#include "vcl/Paths.h"

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// Longer than any burst of changes takes to redraw, so a further redraw would have come.
constexpr int SettleMs = (TChangeBurst::LongestWait + 2 * TChangeBurst::QuietTime).count();
// The redraw comes within a fraction of this; the rest is room for a busy machine.
constexpr int RedrawWaitMs = 10000;

const std::string Measured = "[R]\n150_gradation_0_degree=140\n[G]\n255_gradation_0_degree=245\n[B]\n50_gradation_0_degree=60\n";
const std::string Edited = "[R]\n150_gradation_0_degree=17\n[G]\n255_gradation_0_degree=0x80\n[B]\n50_gradation_0_degree=300\n";

std::string ProgramFolder()
{
    return ExtractFilePath(MeasurementFilePath());
}

struct Save {
    const char* name;
    bool fileBefore; // the measurement file exists when the window opens
    void (*save)();
    Texts readouts;
    TColor disc;
};

void PrintTo(const Save& save, std::ostream* out)
{
    *out << save.name;
}

void WriteInPlace(const std::string& text)
{
    std::ofstream(MeasurementFilePath(), std::ios::binary | std::ios::trunc) << text;
}

const Save Saves[] = {
    {"WrittenInPlace", true, [] { WriteInPlace(Edited); }, {"17", "128", "44"}, RGB(17, 128, 44)},
    {"NewFileRenamedOverIt", true,
     [] {
         std::ofstream(MeasurementFilePath() + ".new", std::ios::binary) << Edited;
         fs::rename(MeasurementFilePath() + ".new", MeasurementFilePath());
     },
     {"17", "128", "44"}, RGB(17, 128, 44)},
    {"AppearsWhereThereWasNone", false, [] { WriteInPlace(Edited); }, {"17", "128", "44"}, RGB(17, 128, 44)},
    {"Removed", true, [] { fs::remove(MeasurementFilePath()); }, {"200", "200", "200"}, RGB(200, 200, 200)},
};

class LiveMeasurementFileTest : public OwnMeasurementFileTest {
protected:
    Texts Readouts() const { return {form_->Panel9->Caption(), form_->Panel10->Caption(), form_->Panel11->Caption()}; }
    std::string ReadoutText() const { return Readouts()[0] + " " + Readouts()[1] + " " + Readouts()[2]; }
    TColor DiscCentre() const
    {
        const TRingGeometry g = RingGeometryFor(form_->Image1->Width(), form_->Image1->Height());
        return PixelAt(g.CenterX, g.CenterY);
    }
    bool WaitForReadouts(const Texts& expected)
    {
        return ProcessEventsUntil([&] { return Readouts() == expected; }, RedrawWaitMs);
    }
};

// Each row opens its own window on the file as it stands before the save.
class SavedMeasurementFileTest : public LiveMeasurementFileTest, public testing::WithParamInterface<Save> {
protected:
    void SetUp() override
    {
        fs::remove(MeasurementFilePath());
        if (GetParam().fileBefore) WriteMeasurementFile(Measured);
        MainWindowTest::SetUp();
    }
};

} // namespace

TEST_P(SavedMeasurementFileTest, RedrawsOnceWithNoInput)
{
    const Save& save = GetParam();
    ShowAndWait();
    ASSERT_EQ(Readouts(), (save.fileBefore ? Texts{"140", "245", "60"} : Texts{"200", "200", "200"}));
    TEventCounter redraws(form_->OnResize);

    save.save();

    EXPECT_TRUE(WaitForReadouts(save.readouts)) << ReadoutText();
    EXPECT_EQ(DiscCentre(), save.disc);
    ProcessEvents(SettleMs);
    EXPECT_EQ(redraws.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(EachWayOfSaving, SavedMeasurementFileTest, testing::ValuesIn(Saves),
                         [](const testing::TestParamInfo<Save>& info) { return std::string(info.param.name); });

TEST_F(LiveMeasurementFileTest, AHundredWritesInABurstRedrawAtMostTwice)
{
    ShowAndWait();
    TEventCounter redraws(form_->OnResize);

    // Written from another thread, as by another program, while the window goes on handling events.
    std::thread writer([] {
        for (int i = 1; i <= 100; ++i) WriteInPlace("[R]\n150_gradation_0_degree=" + std::to_string(i) + "\n");
    });
    EXPECT_TRUE(WaitForReadouts({"100", "200", "200"})) << ReadoutText();
    writer.join();
    ProcessEvents(SettleMs);

    EXPECT_GE(redraws.Count(), 1);
    EXPECT_LE(redraws.Count(), 2);
    EXPECT_EQ(Readouts(), Texts({"100", "200", "200"}));
}

TEST_F(LiveMeasurementFileTest, NoChangeOfTheFileNoRedraw)
{
    WriteMeasurementFile(Measured);
    ShowAndWait();
    ASSERT_TRUE(WaitForReadouts({"140", "245", "60"}));
    ProcessEvents(SettleMs); // the redraw for the write above, if it has not come yet
    TEventCounter redraws(form_->OnResize);

    ProcessEvents(2 * SettleMs);

    EXPECT_EQ(redraws.Count(), 0); // reading the file to redraw changes nothing
}

TEST_F(LiveMeasurementFileTest, AnotherFileInTheFolderRedrawsNothing)
{
    WriteMeasurementFile(Measured);
    ShowAndWait();
    ProcessEvents(SettleMs);
    TEventCounter redraws(form_->OnResize);
    const std::string other = ProgramFolder() + "Other.ini";

    std::ofstream(other, std::ios::binary) << Edited;
    std::ofstream(other + ".new", std::ios::binary) << Measured;
    fs::rename(other + ".new", other);
    fs::remove(other);
    ProcessEvents(SettleMs);

    EXPECT_EQ(redraws.Count(), 0);
    EXPECT_EQ(Readouts(), Texts({"140", "245", "60"}));
}
