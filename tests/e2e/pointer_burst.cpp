// Moves the pointer over a window as a fast desktop mouse does: a steady
// stream of small motions around the window's centre, at a given rate, for at
// least a given number of motions and on until standard input ends, so that a
// swipe asked for late on a busy machine is still made among motions. Swipes
// may be asked for on standard input, one "x y dx dy" line each (window
// pixels, a direction of -1, 0 or 1):
// the button goes down there, the pointer moves 60 pixels that way in steps
// of the same rate, and the button comes up (a direction of 0 0 is a tap held
// for those steps); each release is reported on standard output as
// "released <milliseconds since the epoch>". After a swipe the hand wanders on
// beyond its end, never back across it: a window manager's click-to-focus
// grab freezes the pointer from the press until the manager lets the click
// through, and the X server then reports every motion and the release held
// back meanwhile at the pointer's position of that moment. A busy machine
// holds the freeze long enough for a hand moving back to turn the swipe for
// any program; one that moves on keeps it the swipe it was.
//
//   pointer_burst <window id> <motions> <per second>      (display from $DISPLAY)
//
// Give it </dev/null when no swipe is to come.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

const int kSwipeSteps = 10;
const int kSwipeStepPixels = 6;
const int kJitterRadius = 40;
// How far beyond a swipe's end the hand wanders on.
const int kWanderBeyondPixels = 20;

struct Pointer {
    Display* display;
    int originX;   // the window's top-left corner on the screen
    int originY;
    long periodNs;
    timespec next;

    // Waits for the next tick of the rate, then moves to (x, y) in the window.
    void moveTo(int x, int y)
    {
        next.tv_nsec += periodNs;
        while (next.tv_nsec >= 1000000000L) {
            next.tv_nsec -= 1000000000L;
            next.tv_sec++;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        XTestFakeMotionEvent(display, -1, originX + x, originY + y, CurrentTime);
        XFlush(display);
    }

    void button(bool down)
    {
        XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
        XFlush(display);
    }
};

long long epochMs()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

// A swipe line waiting on standard input, read without blocking; clears
// `inputOpen` once the input has ended.
bool swipeAsked(bool* inputOpen, int* x, int* y, int* dx, int* dy)
{
    pollfd in = {0, POLLIN, 0};
    if (!*inputOpen || poll(&in, 1, 0) != 1 || !(in.revents & (POLLIN | POLLHUP)))
        return false;
    char line[128];
    if (!fgets(line, sizeof line, stdin)) {
        *inputOpen = false;
        return false;
    }
    return sscanf(line, "%d %d %d %d", x, y, dx, dy) == 4;
}

// The top-left corner of the square the hand wanders around, kept inside
// the window.
struct Wander {
    int left;
    int top;
    int width;    // the window's
    int height;

    void place(int x, int y)
    {
        left = x < 0 ? 0 : x > width - kJitterRadius ? width - kJitterRadius : x;
        top = y < 0 ? 0 : y > height - kJitterRadius ? height - kJitterRadius : y;
    }

    // The square beyond a swipe's end (x, y) in its direction, centred on its line (on the point for a tap):
    // wherever the pointer is when a held-back release is reported, it reads as the same swipe.
    void beyond(int x, int y, int dx, int dy)
    {
        const int ahead = kWanderBeyondPixels + kJitterRadius / 2;
        place(x + dx * ahead - kJitterRadius / 2, y + dy * ahead - kJitterRadius / 2);
    }
};

void swipe(Pointer& pointer, int x, int y, int dx, int dy)
{
    pointer.moveTo(x, y);
    pointer.button(true);
    for (int step = 1; step <= kSwipeSteps; step++)
        pointer.moveTo(x + dx * step * kSwipeStepPixels, y + dy * step * kSwipeStepPixels);
    pointer.button(false);
    printf("released %lld\n", epochMs());
    fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: pointer_burst <window id> <motions> <per second>\n");
        return 2;
    }
    const Window window = strtoul(argv[1], nullptr, 0);
    const long motions = strtol(argv[2], nullptr, 10);
    const long rate = strtol(argv[3], nullptr, 10);
    Display* display = XOpenDisplay(nullptr);
    if (!display || rate <= 0) {
        fprintf(stderr, "pointer_burst: no display, or no rate\n");
        return 1;
    }
    XWindowAttributes attributes;
    Window child;
    Pointer pointer{display, 0, 0, 1000000000L / rate, {}};
    if (!XGetWindowAttributes(display, window, &attributes) ||
        !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &pointer.originX,
                               &pointer.originY, &child)) {
        fprintf(stderr, "pointer_burst: no such window\n");
        return 1;
    }
    clock_gettime(CLOCK_MONOTONIC, &pointer.next);
    Wander wander{0, 0, attributes.width, attributes.height};
    wander.place((attributes.width - kJitterRadius) / 2, (attributes.height - kJitterRadius) / 2);
    bool inputOpen = true;
    for (long i = 0; i < motions || inputOpen; i++) {
        int x, y, dx, dy;
        if (swipeAsked(&inputOpen, &x, &y, &dx, &dy)) {
            swipe(pointer, x, y, dx, dy);
            wander.beyond(x + dx * kSwipeSteps * kSwipeStepPixels, y + dy * kSwipeSteps * kSwipeStepPixels, dx, dy);
        }
        // Around a square, one pixel a motion, as a hand resting on the mouse wanders.
        const int side = int(i / kJitterRadius) % 4, along = int(i % kJitterRadius);
        const int offsets[4][2] = {{along, 0}, {kJitterRadius, along}, {kJitterRadius - along, kJitterRadius},
                                   {0, kJitterRadius - along}};
        pointer.moveTo(wander.left + offsets[side][0], wander.top + offsets[side][1]);
    }
    XCloseDisplay(display);
    return 0;
}
