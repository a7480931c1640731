/*
 * Tests the text console by passing command lines to runConsoleCommand with a Settings, an
 * AbTester and a host, then checking what changed: settings fields, the global challenge and
 * frenzy best tables, the clock scale, files in a temporary folder, and what the host recorded
 * (alerts, mails, themes, loads, quits). The fixture resets the globals these commands touch
 * before and after every test, so one test's save suppression, quit request or bests cannot leak
 * into the next. Most cases use a fresh FakeConsoleHost so recorded alerts start from zero. The
 * reset test instead goes through the game's own host, so the quit can be checked through the main
 * loop.
 */
#include <cmath>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "Core/GameClock.h"
#include "game/KelzoGame.h"
#include "game/MainLoop.h"
#include "game/PlatformState.h"
#include "menus/ConsoleCommands.h"
#include "menus/KelzoConsoleHost.h"
#include "modes/ChallengeBests.h"
#include "modes/FrenzyBests.h"
#include "settings/AbTester.h"
#include "settings/Settings.h"
#include "tests/menus/FakeConsoleHost.h"
#include "tests/support/TempFolder.h"

namespace {

// stat succeeds only when the path exists; the tests use this to see which files a command wrote
// or deleted in the temporary folder.
bool fileExists(const char* name)
{
    struct stat info;
    return stat(name, &info) == 0;
}

class ConsoleCommandsTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        // Reset and variation commands set save suppression and a quit request, bv.timer changes
        // the clock scale, and unlocks fill the best tables, so all of them start from a known
        // state.
        gSaveSuppressed = false;
        gPlatformState.quitRequested = false;
        gChallengeBests.clear();
        gFrenzyBests.clear();
        gGameClockScale = 1.0f;
    }
    void TearDown() override
    {
        gSaveSuppressed = false;
        gPlatformState.quitRequested = false;
        gChallengeBests.clear();
        gFrenzyBests.clear();
        gGameClockScale = 1.0f;
        TempFolderTest::TearDown();
    }

    // Uses the fixture's shared host, so alerts pile up across calls within one test; tests that
    // need a clean count clear it or use a fresh host.
    void run(const char* text) { runConsoleCommand(String(text), settings, engine, host); }

    Settings settings;
    AbTester engine{4, String("device")};
    FakeConsoleHost host;
};

TEST_F(ConsoleCommandsTest, WholeTextCommandsNeedTheExactTextInAnyCase)
{
    // A leading blank, a trailing blank and an extra word are each refused, which shows only
    // letter case is ignored when matching.
    run("bv.help ");
    run(" bv.help");
    run("bv.help x");
    EXPECT_TRUE(host.alerts.empty());
    run("BV.HELP");
    ASSERT_EQ(host.alerts.size(), 1u);
    EXPECT_EQ(host.alerts[0].title, "All Commands");
    EXPECT_EQ(host.alerts[0].message, kConsoleHelpText);
    EXPECT_EQ(host.alerts[0].options.messageFontSize, 15);
    EXPECT_EQ(host.alerts[0].options.compact, 1);
    EXPECT_EQ(host.alerts[0].options.wide, 0);
    // Counts the newline characters in the help text; with 16 of them, changing the help text
    // means updating this count.
    int lines = 0;
    for (const char* p = kConsoleHelpText; *p; p++)
        lines += *p == '\n';
    EXPECT_EQ(lines, 16);

    // bv.version reaches the host's build-info call rather than raising an alert, and unknown or
    // empty text reaches nothing.
    run("bv.version");
    EXPECT_EQ(host.buildInfoShown, 1);
    run("nonsense");
    run("");
    EXPECT_EQ(host.alerts.size(), 1u);
    EXPECT_EQ(host.buildInfoShown, 1);
}

TEST_F(ConsoleCommandsTest, UnlocksKeepTheirLimitsAndConditions)
{
    // A -1 field means the host was never given a value. bv.unlock is capped at level 30, refuses
    // 0 and negative numbers, and a double blank splits the text into three words, so it is
    // refused. bv.score takes effect only in game type 0 and refuses a score of 0.
    struct Case {
        const char* text;
        int gameType;
        int arcadeScore;
        int freePlayLevel;
    } cases[] = {
        {"bv.unlock 45", -1, -1, 30},     {"bv.unlock 7", -1, -1, 7},     {"bv.unlock 0", -1, -1, -1},
        {"bv.unlock -3", -1, -1, -1},     {"bv.unlock  7", -1, -1, -1},   // two blanks: three words
        {"bv.score 500", 0, 500, -1},     {"bv.score 500", 2, -1, -1},    {"bv.score 500", -1, -1, -1},
        {"bv.score 0", 0, -1, -1},
    };
    // A fresh host per case keeps one case's game type and recorded values out of the next.
    for (const Case& c : cases) {
        FakeConsoleHost fresh;
        fresh.gameType = c.gameType;
        runConsoleCommand(String(c.text), settings, engine, fresh);
        EXPECT_EQ(fresh.arcadeScore, c.arcadeScore) << c.text;
        EXPECT_EQ(fresh.freePlayLevel, c.freePlayLevel) << c.text;
    }
}

TEST_F(ConsoleCommandsTest, ChallengeUnlockFillsTheArrayOfTheNamedDifficulty)
{
    host.gameType = 3;
    // Unlocking level n fills levels 1 to n-1 with ten times the level: "hard 5" gives difficulty
    // 2 the values 10, 20, 30, 40, and leaves level 5 and the other difficulties at -1.
    run("bv.unlock hard 5");
    for (int level = 1; level <= 4; level++)
        EXPECT_EQ(gChallengeBests.best(2, level), 10 * level);
    EXPECT_EQ(gChallengeBests.best(2, 5), -1);
    EXPECT_EQ(gChallengeBests.best(0, 1), -1);
    EXPECT_EQ(gChallengeBests.best(1, 1), -1);
    EXPECT_FALSE(fileExists("personalBests.dat")) << "nothing is saved";

    // An unknown difficulty name falls to difficulty 0, so "foo 3" fills levels 1 and 2 there.
    run("bv.unlock foo 3");
    EXPECT_EQ(gChallengeBests.best(0, 1), 10);
    EXPECT_EQ(gChallengeBests.best(0, 2), 20);
    EXPECT_EQ(gChallengeBests.best(0, 3), -1);

    run("bv.unlock medium 99");
    // 99 is cut to 30 levels, so levels 1 to 29 are filled and level 29 holds 290.
    EXPECT_EQ(gChallengeBests.best(1, 29), 290) << "capped at 30 levels";
    EXPECT_EQ(gChallengeBests.best(1, 30), -1);

    // Game type 2 is not a Challenge game; after the clear, a second run under that type must
    // leave the table empty.
    host.gameType = 2;
    run("bv.unlock medium 5");   // not in a Challenge game: nothing
    gChallengeBests.clear();
    run("bv.unlock medium 5");
    EXPECT_EQ(gChallengeBests.best(1, 1), -1);
}

TEST_F(ConsoleCommandsTest, BestsUnlocksSaveEvenWhenNothingChanges)
{
    // bv.challenge.unlock writes personalBests.dat even for level 1, which fills nothing; level 3
    // gives levels 1 and 2 of every difficulty the value 3600.
    run("bv.challenge.unlock 1");
    EXPECT_TRUE(fileExists("personalBests.dat"));
    EXPECT_EQ(gChallengeBests.best(0, 1), -1);
    run("bv.challenge.unlock 3");
    for (int difficulty = 0; difficulty < 3; difficulty++) {
        EXPECT_EQ(gChallengeBests.best(difficulty, 2), 3600);
        EXPECT_EQ(gChallengeBests.best(difficulty, 3), -1);
    }
    run("bv.frenzy.unlock 0");
    EXPECT_TRUE(fileExists("fPersonalBests.dat"));
    // Frenzy unlock 4 fills levels below 4 with 3600000 and leaves level 4 at -1.
    run("bv.frenzy.unlock 4");
    EXPECT_EQ(gFrenzyBests.best(3), 3600000);
    EXPECT_EQ(gFrenzyBests.best(4), -1);
}

TEST_F(ConsoleCommandsTest, FactorsTakeOnlyAFiniteNumberAboveZero)
{
    struct Case {
        const char* text;
        float expected;   // NAN: refused, the field keeps 7
        const char* title;
    } cases[] = {
        {"bv.frenzy.speedup", -1.0f, "Frenzy speedup enabled!"},
        {"bv.frenzy.speedup 1.5", 1.5f, "Frenzy speedup enabled!"},
        {"bv.frenzy.speedup 1 2", -1.0f, "Frenzy speedup enabled!"},
        {"bv.frenzy.speedup nan", NAN, "Not a factor"},
        {"bv.frenzy.speedup inf", NAN, "Not a factor"},
        {"bv.frenzy.speedup 0", NAN, "Not a factor"},
        {"bv.frenzy.speedup -2", NAN, "Not a factor"},
        {"bv.frenzy.speedup 2x", NAN, "Not a factor"},
        {"bv.frenzy.speedup ", NAN, "Not a factor"},   // an empty number word
    };
    for (const Case& c : cases) {
        FakeConsoleHost fresh;
        // The field is preset to 7 so a refused case shows up as the field keeping 7.
        settings.frenzySpeedFactor = 7.0f;
        runConsoleCommand(String(c.text), settings, engine, fresh);
        if (std::isnan(c.expected))
            EXPECT_EQ(settings.frenzySpeedFactor, 7.0f) << c.text;
        else
            EXPECT_EQ(settings.frenzySpeedFactor, c.expected) << c.text;
        // Refused and accepted factors each raise exactly one alert, told apart by its title.
        ASSERT_EQ(fresh.alerts.size(), 1u) << c.text;
        EXPECT_EQ(fresh.alerts[0].title, c.title) << c.text;
        EXPECT_EQ(fresh.alerts[0].options.messageFontSize, 16);
    }
    settings.frenzyLessFactor = 7.0f;
    run("bv.frenzy.less 0.5");
    EXPECT_EQ(settings.frenzyLessFactor, 0.5f);
    run("bv.frenzy.less abc");
    EXPECT_EQ(settings.frenzyLessFactor, 0.5f);
    // With no number, bv.frenzy.less stores -1, as bv.frenzy.speedup does without a number or with
    // two.
    run("bv.frenzy.less");
    EXPECT_EQ(settings.frenzyLessFactor, -1.0f);
}

TEST_F(ConsoleCommandsTest, TimerScaleIsCheckedBeforeTheClockChanges)
{
    // A fresh host for each bad value, and the clock scale must still be 1 afterwards, showing the
    // value is checked before the clock changes.
    for (const char* bad : {"bv.timer 0", "bv.timer inf", "bv.timer -2", "bv.timer abc", "bv.timer nan"}) {
        FakeConsoleHost fresh;
        runConsoleCommand(String(bad), settings, engine, fresh);
        EXPECT_EQ(gGameClockScale, 1.0f) << bad;
        ASSERT_EQ(fresh.alerts.size(), 1u) << bad;
        EXPECT_EQ(fresh.alerts[0].title, "Not a speed");
    }
    run("bv.timer 2.5");
    EXPECT_EQ(gGameClockScale, 2.5f);
    ASSERT_EQ(host.alerts.size(), 1u);
    EXPECT_EQ(host.alerts[0].title, "Great Success!");
    // A lone word has the wrong word count and raises no alert, unlike a bad number.
    run("bv.timer");   // wrong word count: nothing
    EXPECT_EQ(host.alerts.size(), 1u);
}

TEST_F(ConsoleCommandsTest, LoadNeedsABoardAndAPuzzleOfTheStore)
{
    host.board = true;
    // A store of 100 puzzles makes 0 to 99 the valid ids; a word after the id is ignored.
    host.storeSize = 100;
    struct Case {
        const char* text;
        bool loads;
        int id;
    } cases[] = {
        {"bv.load 12", true, 12}, {"bv.load 12 x", true, 12}, {"bv.load 99", true, 99},
        {"bv.load 100", false, 0}, {"bv.load -1", false, 0}, {"bv.load abc", false, 0},
    };
    for (const Case& c : cases) {
        host.loaded.clear();
        host.alerts.clear();
        run(c.text);
        if (c.loads) {
            ASSERT_EQ(host.loaded.size(), 1u) << c.text;
            EXPECT_EQ(host.loaded[0], c.id);
            EXPECT_TRUE(host.alerts.empty());
        } else {
            EXPECT_TRUE(host.loaded.empty()) << c.text;
            ASSERT_EQ(host.alerts.size(), 1u) << c.text;
            EXPECT_EQ(host.alerts[0].options.messageFontSize, 16);
        }
    }
    // Without a board, load neither loads nor raises an alert.
    host.board = false;
    host.alerts.clear();
    run("bv.load 12");
    EXPECT_TRUE(host.loaded.empty() && host.alerts.empty()) << "no board: nothing, silently";
}

TEST_F(ConsoleCommandsTest, SettingsSwitchesAndVariations)
{
    run("bv.cheat.on");
    EXPECT_TRUE(settings.freeHints);
    run("bv.cheat.off");
    EXPECT_FALSE(settings.freeHints);
    run("bv.speedup.on");
    EXPECT_TRUE(settings.fasterClock);
    run("bv.poweropts.on");
    EXPECT_TRUE(settings.powerOptions);
    run("bv.display.all");
    EXPECT_TRUE(settings.showFps && settings.showFpsMore);
    run("bv.display.fps");
    EXPECT_TRUE(settings.showFps && !settings.showFpsMore);
    run("bv.display.none");
    EXPECT_FALSE(settings.showFps || settings.showFpsMore);
    run("bv.half.frames.int");
    EXPECT_EQ(settings.halfFrames, 2);
    EXPECT_TRUE(host.alerts.size() == 1 && host.alerts[0].title == "Interpolation-simulation enabled!");

    host.alerts.clear();
    run("bv.limitnumballs.variation 3");
    EXPECT_EQ(settings.limitBallsVariation, 3);
    EXPECT_EQ(host.buildInfoShown, 0) << "this one shows nothing";
    EXPECT_TRUE(host.alerts.empty());
    run("bv.welldone.variation 2");
    EXPECT_EQ(settings.wellDoneVariation, 2);
    EXPECT_EQ(host.buildInfoShown, 1);
    run("bv.slowdown.variation 4");
    EXPECT_EQ(settings.slowdownA, 4);
    EXPECT_EQ(settings.slowdownB, 4);
    run("bv.newest.variations");
    EXPECT_EQ(settings.mainVariation, 9);
    EXPECT_EQ(settings.ltVariation, 4);
    EXPECT_EQ(settings.wellDoneVariation, 4);

    int value = 1;
    Variation variation;
    variation.target = &value;
    variation.key = "_xy_";
    engine.addVariation(variation);
    // The key is matched regardless of letter case, so _XY_ reaches the variation registered as
    // _xy_ and writes 6 through its target pointer.
    run("bv.set _XY_ 6");
    EXPECT_EQ(value, 6);
    EXPECT_EQ(host.variationsSaved, 1);
    run("bv.set _zz_ 6");
    // The host is asked to save the variations whether or not a key matched.
    EXPECT_EQ(host.variationsSaved, 2) << "saved even when no key matched";
}

TEST_F(ConsoleCommandsTest, InformationAlertsMailsAndThemes)
{
    run("bv.stats1");
    run("bv.stats2");
    run("bv.events");
    run("bv.suggestions");
    ASSERT_EQ(host.alerts.size(), 4u);
    EXPECT_EQ(host.alerts[0].message, "abc");
    EXPECT_EQ(host.alerts[0].options.messageFontSize, 13);
    EXPECT_EQ(host.alerts[1].message, "defg");
    EXPECT_EQ(host.alerts[2].title, "Stats");
    EXPECT_EQ(host.alerts[2].options.messageFontSize, 10);
    EXPECT_TRUE(host.alerts[2].options.compact && host.alerts[2].options.wide);
    EXPECT_EQ(host.alerts[3].options.messageFontSize, 11);

    run("bv.upload.log");
    run("bv.upload.log 300");
    run("bv.upload.history");
    run("bv.upload.version");
    run("bv.upload.errors");
    // A log upload without a count reaches the host as -1.
    EXPECT_EQ(host.mails, (std::vector<std::string>{"log -1", "log 300", "history", "version", "errors"}));

    for (const char* theme : {"bv.turtle", "bv.soccer", "bv.panda", "bv.furballs", "bv.default", "bv.marble",
                              "bv.fruit"})
        run(theme);
    // Each theme word maps to a fixed number; "furballs" and "default" both give 0.
    EXPECT_EQ(host.themes, (std::vector<int>{4, 1, 3, 0, 0, 5, 2}));
}

TEST_F(ConsoleCommandsTest, ResetLeavesAFreshInstallationAndEndsTheLoop)
{
    const char* files[] = {"gameState.dat", "gameState.dat0", "gameState.dat3", "gameState.dat12", "settings.dat",
                           "settings2.dat", "settings2b.dat", "settings3.dat", "hiScores.dat", "fv.dat", "fiv.dat",
                           "lang.dat", "personalBests.dat", "fPersonalBests.dat", "contactMenuState.dat", "hist.dat",
                           "settings.dat.tmp", "gameState.dat7.tmp", "hiScores.dat.tmp"};
    for (const char* name : files)
        writeFile(name, "x");
    // Files whose names only start like player files must survive, so deletion goes by exact name
    // and not by prefix.
    writeFile("gameState.datx", "keep");   // not a player file
    writeFile("notes.txt", "keep");

    // The game's own console host, so the quit is the one the game asks for.
    KelzoGame game;
    // Wraps the real game, so the quit request is the game's own and can be seen through the main
    // loop.
    KelzoConsoleHost gameHost(game);
    ASSERT_FALSE(gPlatformState.quitRequested);
    runConsoleCommand(String("bv.reset.all"), settings, engine, gameHost);
    for (const char* name : files)
        EXPECT_FALSE(fileExists(name)) << name;
    EXPECT_TRUE(fileExists("gameState.datx"));
    EXPECT_TRUE(fileExists("notes.txt"));
    EXPECT_TRUE(gSaveSuppressed);
    // After the reset, the next main-loop pass reports that the loop should end.
    EXPECT_FALSE(mainLoopPass(nullptr)) << "the loop ends at its next pass";

    // Savers on the way out write nothing.
    settings.startLevel = 3;
    // With saves suppressed, an unlock that wrote personalBests.dat earlier now writes nothing.
    runConsoleCommand(String("bv.challenge.unlock 3"), settings, engine, gameHost);
    EXPECT_FALSE(fileExists("personalBests.dat"));
}

TEST_F(ConsoleCommandsTest, VariationFilesHoldOneNumberAndEndTheGame)
{
    struct Case {
        const char* text;
        const char* file;
        int value;
    } cases[] = {{"bv.variation 7", "fv.dat", 7}, {"bv.instructions.variation -2", "fiv.dat", -2}};
    for (const Case& c : cases) {
        // The previous case left saves suppressed, so each case turns saving back on first.
        gSaveSuppressed = false;
        for (const char* name : {"gameState.dat", "gameState.dat0", "settings.dat", "hiScores.dat", "lang.dat"})
            writeFile(name, "x");
        FakeConsoleHost fresh;
        runConsoleCommand(String(c.text), settings, engine, fresh);
        std::string bytes;
        ASSERT_TRUE(readFileBytes(c.file, &bytes)) << c.text;
        // The file must hold the value's four bytes, lowest byte first; -2 is cast to unsigned so
        // its bytes can be taken apart by shifts.
        const unsigned v = (unsigned)c.value;
        EXPECT_EQ(bytes, std::string({(char)(v & 0xff), (char)((v >> 8) & 0xff), (char)((v >> 16) & 0xff),
                                      (char)(v >> 24)}));
        for (const char* name : {"gameState.dat", "gameState.dat0", "settings.dat", "hiScores.dat"})
            EXPECT_FALSE(fileExists(name)) << name;
        // lang.dat is kept while the game-state, settings and high-score files are deleted.
        EXPECT_TRUE(fileExists("lang.dat"));
        EXPECT_TRUE(gSaveSuppressed);
        EXPECT_EQ(fresh.quitRequested, 1);
    }
}

}  // namespace
