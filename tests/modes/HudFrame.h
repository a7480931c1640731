#ifndef KELZO_TESTS_MODES_HUDFRAME_H
#define KELZO_TESTS_MODES_HUDFRAME_H

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include "board/ScoreBoard.h"

// Draws the layout `draw` makes twice on a black frame, from a fresh score board: the second frame is what the
// player sees, the score board drawing from its cache. Needs the GL context of a GL test and the game's pictures
// in gGameGraphics; the labels' font is read from the data folder.
template <typename Draw>
void drawSecondFrame(Draw draw)
{
    char here[4096];
    EXPECT_TRUE(getcwd(here, sizeof here) != nullptr);
    EXPECT_EQ(0, chdir(KELZO_DATA_DIR));
    gScoreBoard.reset();
    for (int pass = 0; pass < 2; pass++) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        gScoreBoard.draw(31);
        draw();
    }
    EXPECT_EQ(0, chdir(here));
}

#endif
