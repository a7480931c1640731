/*
 * Builds the online list from the score server's reply pages. Each reply's header gives the
 * player's rank, and each later line gives a name and score that is appended to the fixed array
 * until kMaxRows. Where the player ranks but the server lists someone else, the player's own row
 * is put in first and the server's later copy of it is skipped once.
 */
#include "scores/HiScoreRows.h"

namespace {

int lastIndexOf(const String& text, char byte)
{
    for (int i = text.length() - 1; i >= 0; --i)
        if (text[i] == byte)
            return i;
    return -1;
}

// The rank of line 0: the number after its last blank, 0-based; -1 when
// there is none.
int rankOfHeader(const String& line)
{
    String text = line.trimmed();
    int blank = lastIndexOf(text, ' ');
    int value = 0;
    if (blank < 0 || blank == text.length() - 1)
        return -1;
    String number = text.mid(blank + 1);
    if (!parseInt(number.c_str(), &value, number.length()))
        return -1;
    // Converts the rank to 1-based: a header ending in " 4" gives 5.
    return value + 1;
}

} // namespace

void HiScoreRows::clear()
{
    for (HiScoreRow& row : rows)
        row = HiScoreRow();
    // -1 rather than 0, so storedCount and the first reply can tell "nothing came" apart.
    rowCount = -1;
    myRank = -1;
    myRowIndex = -1;
}

void HiScoreRows::storeReply(const String& body, int myScore, const String& myName)
{
    storeReplyLines(body.split('\n'), myScore, myName);  // each line trimmed
}

void HiScoreRows::storeReplyLines(const Array<String>& lines, int myScore, const String& myName)
{
    myRank = -1;
    // Recomputed on every page; it stays -1 without a score or without lines.
    if (myScore != -1 && !lines.isEmpty())
        myRank = rankOfHeader(lines[0]);
    if (rowCount < 0)
        rowCount = 0;
    for (int i = 1; i < lines.size() && rowCount < kMaxRows; ++i)
        storeLine(lines[i], myScore, myName);
}

void HiScoreRows::storeLine(const String& line, int myScore, const String& myName)
{
    // The split is at the last comma, so a name may itself hold commas.
    int comma = lastIndexOf(line, ',');
    if (comma < 0 || comma == line.length() - 1)
        return;
    String name = line.mid(0, comma);
    String scoreText = line.mid(comma + 1).trimmed();
    int score = -1;
    parseInt(scoreText.c_str(), &score, scoreText.length());

    bool named = !myName.isEmpty();
    // Inserts when the next free index equals the player's 0-based rank: with myRank 3 and two
    // rows stored, the line "bob,900" puts the player at index 2 and bob at 3.
    if (myRowIndex == -1 && rowCount == myRank - 1 && named && name != myName) {
        store(myName, myScore);
        myRowIndex = myRank;
    } else if (myRowIndex != -1 && rowCount >= myRowIndex && named && name == myName && score == myScore) {
        myRowIndex = -1;  // the server's copy of the row put in above
        return;
    }
    // Does nothing once the list is full, including when an inserted row took the last slot.
    store(name, score);
}

bool HiScoreRows::store(const String& name, int score)
{
    if (rowCount >= kMaxRows)
        return false;
    // The reset clears rank, isMine and textsBuilt left by an earlier list.
    HiScoreRow& row = rows[rowCount++];
    row = HiScoreRow();
    row.name = name;
    row.score = score;
    return true;
}
