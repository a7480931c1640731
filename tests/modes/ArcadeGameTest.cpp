/*
 * Drives the arcade mode through the shared timed-game fixture and checks the game's fields and
 * what the fake host recorded. newGame writes the mode and difficulty into the global settings,
 * creates the game, and points the host at it. Each test then hands out boards with giveBoard,
 * moves the fake clock with advance or solveAfter, and calls the game's methods directly. The
 * tests cover start values per difficulty, scoring and its count-up show, level ends and hints,
 * and bank top-ups. They also cover time-up, losing a life, the low-time alarm, and saved games in
 * the current, edited and older layouts.
 */
#include <cstring>
#include <string>

#include "Core/Hash.h"
#include "Core/MemoryStream.h"
#include "board/ScoreBoard.h"
#include "modes/ArcadeGame.h"
#include "tests/modes/TimedGameFixture.h"

namespace {

class ArcadeGameTest : public TimedGameTest {
protected:
    // Deletes any game the fixture held before, so a reference returned by an earlier call dangles
    // after the next one. The settings are written first because create is given nothing else to
    // start from.
    ArcadeGame& newGame(int difficulty = 0)
    {
        settings.gameMode = kGameArcade;
        settings.difficulty = difficulty;
        game.reset(static_cast<ArcadeGame*>(CurrentGameI::create(nullptr, false)));
        host.game = game.get();
        return *game;
    }

    // Uses EXPECT rather than ASSERT, so a failed save still returns whatever bytes reached the
    // stream and the test carries on with them.
    std::string saved(CurrentGameI& g)
    {
        MemoryStreamOut out;
        EXPECT_TRUE(g.save(out));
        return std::string(out.data(), out.size());
    }

    OwnedPtr<ArcadeGame> game;
};

TEST_F(ArcadeGameTest, NewGameStartsByDifficulty)
{
    struct Case {
        int difficulty;
        bool mh;
        int level, hints;
        int bankMs;   // the start level's time: 40 s grown by 19.3 % a level, x 1.6 when easy, x 0.4 when hard
    } cases[] = {
        {0, false, 1, 3, 64000}, {0, true, 1, 4, 64000}, {1, false, 3, 3, 56929},
        {1, true, 3, 3, 56929},  {2, false, 6, 2, 38665}, {2, true, 6, 2, 38665},
    };
    // The bank values drop the fraction. At level 3, difficulty 1, the bank is 40000 × 1.193² ≈
    // 56929.96, expected as 56929. At level 6, difficulty 2, it is 40000 × 1.193⁵ × 0.4 ≈ 38665.4,
    // expected as 38665.
    for (const Case& c : cases) {
        settings.mhVariation = c.mh;
        ArcadeGame& g = newGame(c.difficulty);
        EXPECT_EQ(c.level, g.level) << c.difficulty;
        EXPECT_EQ(c.hints, g.hintsLeft()) << c.difficulty << c.mh;
        EXPECT_EQ(2, g.movesLeft());   // the start level of every difficulty has two puzzles
        EXPECT_EQ(c.bankMs, g.bankMs) << c.difficulty;
        EXPECT_EQ(1, g.lives);
        EXPECT_EQ(0, g.score());
        EXPECT_FALSE(g.hasStarted());
        EXPECT_FALSE(g.isScoreRecordable());
        EXPECT_TRUE(g.recordsScoreOnQuit());
    }
}

TEST_F(ArcadeGameTest, SolvedPuzzleScoresAndCountsThePointsUpInTheShow)
{
    ArcadeGame& g = newGame(2);
    // The level is forced after creation, which replaces the difficulty-2 start level of 6 with
    // level 1.
    g.level = 1;
    giveBoard(g);
    solveAfter(g, 5000);   // past a fifth of the 16 s level: no bonus
    EXPECT_EQ(20, g.score());
    EXPECT_TRUE(g.isScoreRecordable());
    EXPECT_TRUE(g.hasStarted());
    EXPECT_EQ(1, host.nextPuzzles);
    EXPECT_EQ(1, g.movesLeft());
    ASSERT_TRUE(g.levelEnd.active);
    EXPECT_EQ(20, g.levelEnd.pointsAdded);
    EXPECT_EQ(0, g.shownScore);

    // 5 s of 16 s used: the count runs 800 ms after a 200 ms wait, the show 1575 ms.
    advance(600);
    // At 600 ms the count has run 400 of its 800 ms past the 200 ms wait, so half of the 20
    // points, 10, is shown.
    EXPECT_EQ(1, g.isAnimating());
    EXPECT_EQ(10, g.shownScore);
    // At 1574 ms the count has long finished at 20, and the show still has 1 ms to go.
    advance(974);
    EXPECT_EQ(1, g.isAnimating());
    EXPECT_EQ(20, g.shownScore);
    advance(1);
    EXPECT_EQ(0, g.isAnimating());
    // At 1575 ms the show is over, and shownScore returns to -1 instead of holding the last
    // counted value.
    EXPECT_EQ(-1, g.shownScore);
    EXPECT_FALSE(g.levelEnd.active);
}

TEST_F(ArcadeGameTest, TheShowBlocksTouchesAndTheNextPuzzlesClockStartsWhenItEnds)
{
    ArcadeGame& g = newGame(0);
    giveBoard(g);
    solveAfter(g, 3000);
    // The next board arrives while the level-end show is still running, so its touch must be
    // swallowed.
    Board& next = giveBoard(g, "11.1...");   // the next puzzle comes at once
    EXPECT_TRUE(g.isInputBlocked());
    g.handleTouch(0, 20, 250);
    EXPECT_EQ(0, next.touchActive);

    advance(2000);
    // Checked before isAnimating is called. The next board's clock has run during the show and is
    // reset only when isAnimating finds the show over, as the two checks after it confirm.
    EXPECT_GT(next.elapsedMs(), 0);
    EXPECT_EQ(0, g.isAnimating());
    EXPECT_FALSE(g.isInputBlocked());
    EXPECT_EQ(0, next.elapsedMs());
    EXPECT_EQ(0, next.frozen);
}

TEST_F(ArcadeGameTest, TheScoreBoardKeepsItsPiecesDuringTheShowAndStartsOverAfterIt)
{
    ArcadeGame& g = newGame(0);
    giveBoard(g);
    solveAfter(g, 3000);
    giveBoard(g, "11.1...");
    // Marks the score board's cache key so the test can tell whether the show rebuilt it or drew
    // from the cache.
    gScoreBoard.key = 7;   // as the frame's draw left it
    for (int step = 0; step < 3; step++) {
        advance(300);
        ASSERT_EQ(1, g.isAnimating());
        EXPECT_EQ(7, gScoreBoard.key) << step;   // the labels and boxes are drawn from the cache
    }
    advance(2000);
    EXPECT_EQ(0, g.isAnimating());
    // Once the show is over the key no longer holds the marked value, so the board starts over.
    EXPECT_NE(7, gScoreBoard.key);
}

TEST_F(ArcadeGameTest, TheLastPuzzleOfALevelRaisesItWithAHint)
{
    gAbSettings.eh = 5;
    ArcadeGame& g = newGame(0);
    // The start level has two puzzles, so solving both ends level 1.
    for (int i = 0; i < 2; i++) {
        giveBoard(g);
        solveAfter(g, 3000);
    }
    EXPECT_EQ(2, g.level);
    EXPECT_EQ(3, g.movesLeft());
    // Level 2 has three puzzles, and finishing level 1 adds one hint to the three a difficulty-0
    // game starts with.
    EXPECT_EQ(4, g.hintsLeft());
    EXPECT_TRUE(g.levelEnd.levelUp);
    EXPECT_EQ(1, gAbSettings.counter(StatFinLev));
    EXPECT_EQ(2, gAbSettings.counter(StatLevelA));
    ASSERT_EQ(1u, host.shownTips.size());
    EXPECT_EQ(56, host.shownTips[0]);
    EXPECT_EQ(2500, host.lastTip.showMs);
    EXPECT_EQ(600, host.lastTip.fadeOutMs);
}

TEST_F(ArcadeGameTest, LongLevelsGiveAHintHalfWay)
{
    struct Case {
        int difficulty, level, movesBefore;
        bool hint;
    } cases[] = {
        {0, 7, 4, true},     // 6 puzzles: 3 left is half
        {0, 7, 5, false},
        {0, 5, 3, false},    // 5 puzzles: too short
        {2, 10, 4, false},   // 6 puzzles are not enough at difficulty 2
        {2, 11, 4, true},    // 7 puzzles: 3 left
    };
    for (const Case& c : cases) {
        ArcadeGame& g = newGame(c.difficulty);
        g.level = c.level;
        // The solve takes one puzzle off movesBefore, so a case with 4 ends with 3 left. That is
        // half of a 6-puzzle level.
        g.movesRemaining = c.movesBefore;
        // A single hint to begin with makes a hint given show as 2 and no hint as 1.
        g.hintsRemaining = 1;
        giveBoard(g);
        solveAfter(g, 3000);
        EXPECT_EQ(c.level, g.level);
        EXPECT_EQ(c.hint ? 2 : 1, g.hintsLeft()) << c.difficulty << " " << c.level << " " << c.movesBefore;
    }
}

TEST_F(ArcadeGameTest, LeavingABoardTopsTheBankUpToTheFullLevelTimeAtMost)
{
    struct Case {
        int bank, elapsed, expected;
    } cases[] = {
        {10000, 2000, 16000},   // what is left plus a fifth of the 40 s level
        {39000, 0, 40000},      // never above the level time
        {3000, 5000, 6000},     // overdrawn: the fifth still comes
    };
    // Level 1 at difficulty 1 lasts 40 s, so a fifth is 8000 ms. The cases trace as 10000 − 2000 +
    // 8000 = 16000, then 39000 − 0 + 8000 capped at 40000, then 3000 − 5000 + 8000 = 6000.
    for (const Case& c : cases) {
        ArcadeGame& g = newGame(1);
        g.level = 1;
        g.bankMs = c.bank;
        giveBoard(g);
        advance(c.elapsed);
        g.endLevel();
        EXPECT_EQ(c.expected, g.bankMs) << c.bank << " " << c.elapsed;
        // endLevel also releases the board.
        EXPECT_TRUE(g.board.isNull());
    }
}

TEST_F(ArcadeGameTest, TimeUpOnlyForAnOpenBoardOnThePlayScreenWithoutAnAlert)
{
    struct Case {
        const char* name;
        bool playScreen, alertOpen, givenUp, solved;
        int elapsed;
        bool up;
    } cases[] = {
        {"overdrawn", true, false, false, false, 10001, true},
        {"in time", true, false, false, false, 10000, false},
        {"another alert open", true, true, false, false, 10001, false},
        {"given up", true, false, true, false, 10001, false},
        {"solved", true, false, false, true, 10001, false},
        {"menu screen", false, false, false, false, 10001, false},
    };
    for (const Case& c : cases) {
        ArcadeGame& g = newGame(0);
        g.bankMs = 10000;
        giveBoard(g, c.solved ? "1......" : "1.11...");
        g.board->givenUp = c.givenUp;
        host.playScreen = c.playScreen;
        // -1 marks no alert showing. 7 stands for some other alert already on screen.
        host.showingAlert = c.alertOpen ? 7 : -1;
        host.alerts.clear();
        host.history.clear();
        host.tipRemovals = 0;
        // The bank is 10000 ms, so 10001 ms overdraws it by one, while exactly 10000 ms still
        // counts as in time.
        advance(c.elapsed);
        g.tick();
        EXPECT_EQ(c.up ? 1u : 0u, host.alerts.size()) << c.name;
        if (c.up) {
            EXPECT_EQ(1, host.alerts[0]);
            EXPECT_EQ(1, host.history.size());   // recorded as not solved
            EXPECT_EQ(0, host.history[0].flags & 2);
            EXPECT_EQ(1, host.tipRemovals);
        }
    }
}

TEST_F(ArcadeGameTest, LosingALifeEndsTheGameOrGivesAFullBankAndTheNextPuzzle)
{
    ArcadeGame& g = newGame(0);
    giveBoard(g);
    // The game starts with one life, so giving that board up ends the game outright.
    g.giveUp();
    g.onPuzzleFinished();
    EXPECT_EQ(1, host.praises);
    EXPECT_EQ(1, host.gameOvers);
    EXPECT_EQ(0, host.nextPuzzles);   // the game is over: no puzzle comes after it
    EXPECT_EQ(0, host.history.size());
    EXPECT_EQ(0, g.score());

    ArcadeGame& second = newGame(0);
    second.lives = 2;
    second.bankMs = 123;
    giveBoard(second);
    // With two lives, ending the game costs one life, refills the bank to the level's full time
    // and asks for the next puzzle.
    second.endGame();
    EXPECT_EQ(1, second.lives);
    EXPECT_EQ(1, host.nextPuzzles);
    EXPECT_EQ(64000, second.bankMs) << "level 1's full time";
}

TEST_F(ArcadeGameTest, LowTimeAlarmSoundsOncePerBoardAndTheHurryTipComesLate)
{
    ArcadeGame& g = newGame(1);   // level 3: about 56.9 s, a fifth above 11 s
    giveBoard(g);
    advance(1000);
    g.drawHud();
    EXPECT_TRUE(host.shownTips.empty());   // the hurry tip waits until more than 78 % is used

    // The bank is set so the alarm falls between two draws 1 ms apart. Nothing sounds 13000 ms
    // into the board, and it sounds 1 ms later.
    g.bankMs = 13001 + 9000;
    advance(12000);
    g.drawHud();
    EXPECT_TRUE(host.events.empty());
    advance(1);
    g.drawHud();
    // The alarm is two events of the same kind, sent 0 and 1000 ms after it is raised.
    const FakeBoardHost::Event alarm[] = {{10, 0}, {10, 1000}};
    ASSERT_EQ(2u, host.events.size());
    EXPECT_EQ(alarm[0], host.events[0]);
    EXPECT_EQ(alarm[1], host.events[1]);
    advance(100);
    // A further draw on the same board adds no events, because the board remembers the alarm in
    // alarmRaised.
    g.drawHud();
    EXPECT_EQ(2u, host.events.size());
    EXPECT_EQ(1, g.board->alarmRaised);
    ASSERT_FALSE(host.shownTips.empty());
    EXPECT_EQ(31, host.shownTips[0]);
}

TEST_F(ArcadeGameTest, SavedGameRoundTripsWithItsFields)
{
    ArcadeGame& g = newGame(1);
    g.setScore(4321);
    g.bankMs = 54321;
    g.lives = 1;
    const std::string bytes = saved(g);
    MemoryStreamIn in(bytes.data(), static_cast<int>(bytes.size()));
    OwnedPtr<CurrentGameI> back(CurrentGameI::load(in, nullptr));
    ASSERT_FALSE(back.isNull());
    ArcadeGame* arcade = dynamic_cast<ArcadeGame*>(back.get());
    ASSERT_NE(nullptr, arcade);
    EXPECT_EQ(4321, arcade->score());
    // The shown score is restored to the score itself rather than to -1.
    EXPECT_EQ(4321, arcade->shownScore);
    EXPECT_EQ(54321, arcade->bankMs);
    // The level follows from difficulty 1's start level, which the save keeps.
    EXPECT_EQ(3, arcade->level);
}

// The mode's fields close a saved game: lives, 16-bit score, bank, tag, score, check.
TEST_F(ArcadeGameTest, ChangedLivesScoreOrBankRefuseTheSavedGame)
{
    ArcadeGame& g = newGame(0);
    g.setScore(900);
    const std::string bytes = saved(g);
    // The mode's fields are the last 20 bytes: lives 2, 16-bit score 2, bank 4, tag 4, 32-bit
    // score 4 and check 4. That puts lives at fields, the bank at fields + 4 and the 32-bit score
    // at fields + 12.
    const size_t fields = bytes.size() - 20;
    // Lives, bank and the 32-bit score (the 16-bit copy is only read from older saves).
    for (size_t offset : {fields, fields + 4, fields + 12}) {
        std::string edited = bytes;
        // Bumping one byte of a field leaves the check value stale, so load must return null.
        edited[offset] = static_cast<char>(edited[offset] + 1);
        MemoryStreamIn in(edited.data(), static_cast<int>(edited.size()));
        EXPECT_EQ(nullptr, CurrentGameI::load(in, nullptr)) << offset;
    }
}

TEST_F(ArcadeGameTest, OlderSavesLoadOrAreSkippedWhole)
{
    ArcadeGame& g = newGame(0);
    const std::string bytes = saved(g);
    const std::string common = bytes.substr(0, bytes.size() - 20);
    const int marker = makeTag("fr01");

    // Before the 32-bit score: the check value right after the bank.
    MemoryStreamOut older;
    writeInt16(older, 1);
    writeInt16(older, 777);
    writeInt32(older, 25000);
    // The check is hashMod97 over a text built from the lives, score and bank written just above.
    writeInt32(older, hashMod97("l1s777t25000"));
    std::string olderBytes = common + std::string(older.data(), older.size());
    MemoryStreamIn olderIn(olderBytes.data(), static_cast<int>(olderBytes.size()));
    OwnedPtr<CurrentGameI> back(CurrentGameI::load(olderIn, nullptr));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(777, back->score());

    // The stand-in game kept only the tag: refused, and the file reads on after it.
    MemoryStreamOut standIn;
    // Writes only the tag where the mode's fields belong, followed by an unrelated word that the
    // load must leave unread.
    writeInt32(standIn, marker);
    writeInt32(standIn, 0x12345678);
    std::string standInBytes = common + std::string(standIn.data(), standIn.size());
    MemoryStreamIn standInIn(standInBytes.data(), static_cast<int>(standInBytes.size()));
    EXPECT_EQ(nullptr, CurrentGameI::load(standInIn, nullptr));
    int next = 0;
    ASSERT_TRUE(readInt(standInIn, &next));
    // The next read yields the word after the tag, so the refused load consumed the tag and
    // nothing more.
    EXPECT_EQ(0x12345678, next);
}

} // namespace
