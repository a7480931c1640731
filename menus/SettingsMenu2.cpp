/*
 * Builds and runs a settings page with two volume sliders, up to three switches, a language button
 * and two reset buttons. The constructor lays out the rows through build(). It then loads the
 * slider positions and switch states from gSettings. Each slider holds the square root of its
 * saved volume, and applyVolumes squares it back. handleTouch offers each touch first to the two
 * sliders through their own hit test, then to the music hint bubble, and last to TiledMenu; after
 * that it copies the switch states back into gSettings and uses the returned tag to open an alert
 * or the language menu. The music hint is tried only on the first opening counted by
 * gSettingsMenuOpenCount, and the destructor drops it.
 */
#include "menus/SettingsMenu2.h"

#include <cmath>

#include "Core/Language.h"
#include "menus/BubbleDrop.h"
#include "menus/SettingsHostI.h"
#include "menus/VolumeControls.h"
#include "settings/Settings.h"
#include "ui/CustomSwitch.h"
#include "ui/MenuBubble.h"
#include "ui/Slider.h"

// Counts how many times this menu has been built; it is never lowered here. Only the constructor
// that finds it at zero tries the music hint.
int gSettingsMenuOpenCount = 0;

namespace {

// Touches below this never grab a slider: the buttons at the foot of the screen are there.
const int kGrabBottom = 433;
// Half-height in pixels of the band around a slider's reference line in which a touch down starts
// a grab.
const int kGrabBand = 21;
// While dragging, this wider half-height applies instead, so a finger drifting a few pixels off
// the track keeps control.
const int kDragBand = 26;
// A touch down grabs only within this fraction of the track length either side of the centre. For
// a 200-pixel track that is 140 pixels each way, past the track's ends.
const float kGrabReach = 0.7f;
// Switch rows: label heights and the space between the rows.
const int kLabel = 36;
const int kThreeLineLabel = 52;
const int kRowGap = 12;
// Taken off the gap above and below the fx row when its label needs three lines.
const int kThreeLineSqueeze = 6;

// The inverse of the squaring in applyVolumes: a saved 0.25 puts the knob at 0.5. Zero and
// negative volumes map to 0, which keeps sqrt away from negative input.
float sliderValueOf(float volume)
{
    return volume > 0.0f ? std::sqrt(volume) : 0.0f;
}

// A null switch is skipped, because the fx row is built only for some variations.
void loadSwitch(CustomSwitch* sw, bool on)
{
    if (sw)
        sw->setOn(on);
}

}  // namespace

SettingsMenu2::SettingsMenu2(SettingsHostI* host, VolumeControlsI* sound)
    // A second page: with the fx row the frame's side strips no longer fit beside the rows on one.
    : TiledMenu(512, 512, 512, 512), host_(host), sound_(sound ? sound : &gVolumeControls)
{
    build(0, true, 50);
    Settings& s = *gSettings;
    if (effectsSlider)
        effectsSlider->value = sliderValueOf(s.sliderA);
    if (musicSlider)
        musicSlider->value = sliderValueOf(s.sliderB);
    loadSwitch(onlineScoresSwitch, s.switchA);
    loadSwitch(tipsSwitch, s.switchB);
    loadSwitch(fxSwitch, s.switchC);
    // Post-increment: the value is tested before it rises, so only the first menu ever built tries
    // the hint.
    if (gSettingsMenuOpenCount++ == 0)
        showMusicHint();
}

SettingsMenu2::~SettingsMenu2()
{
    // Ends the hint bubble at once so it doesn't outlive the menu that holds hintAnimation.
    dropHint();
}

// Puts a 5-pixel indent, a 166-wide label of the given height and the switch on one row, and hands
// the switch back through out.
void SettingsMenu2::addSwitchRow(int row, int textId, int labelHeight, int tag, CustomSwitch** out)
{
    addHorizontalSpace(row, 5);
    addTextParagraph(row, getText(textId).c_str(), 166, labelHeight, false, true);
    *out = addSwitch(tag, row);
}

// Rows are filled top to bottom by index. Rows 0 to 11 are fixed; from there row tracks the next
// free index, because the fx row and its spacers are optional.
void SettingsMenu2::addContents()
{
    addVerticalSpace(0, 4);
    addBackButton(0, 1, false);
    addVerticalSpace(2, 1);
    addTextParagraph(3, getText(119).c_str(), 140, 18, true, false);
    effectsSlider = addSlider(kEffectsTag, 4);
    addVerticalSpace(5, 1);
    addTextParagraph(6, getText(120).c_str(), 64, 18, true, false);
    musicSlider = addSlider(kMusicTag, 7);
    addVerticalSpace(8, 18);
    addSwitchRow(9, 121, 52, kOnlineScoresTag, &onlineScoresSwitch);
    addVerticalSpace(10, kRowGap);
    addSwitchRow(11, 122, kLabel, kTipsTag, &tipsSwitch);
    int row = 12;
    const int variation = gSettings->fxSwitchVariation;
    // The German fx label takes three lines. Its row's extra height comes out of the spaces round it, so the panel
    // is no taller than in the other languages: taller, it would reach up over the heads-up labels of a game in play.
    const bool threeLines = variation == 2 && currentLanguage() == 1;
    // Worked heights: a three-line row is 52 + 6 + 6 = 64. A two-line row is 36 + 12 + 12 plus the
    // 4-pixel spacer below = 64. The panel therefore keeps the same height.
    const int gap = threeLines ? kRowGap - kThreeLineSqueeze : kRowGap;
    // Variation 0 builds no fx row. Variation 1 and variation 2 use different label texts.
    if (variation != 0) {
        addVerticalSpace(row++, gap);
        const int textId = variation == 1 ? 123 : 124;
        addSwitchRow(row++, textId, threeLines ? kThreeLineLabel : kLabel, kTipsTag, &fxSwitch);
        if (variation == 2 && !threeLines)
            addVerticalSpace(row++, 4);
    }
    addVerticalSpace(row++, gap);
    addHorizontalSpace(row, 5);
    addTextParagraph(row, getText(30).c_str(), 166, 36, false, true);
    ButtonOptions language;
    language.style = ButtonStyleRound;
    addButton(kLanguageTag, row++, getLanguageName().c_str(), false, language);
    addVerticalSpace(row++, 12);
    // Takes row by address and moves it past the button row it adds, so the final spacer comes
    // after the buttons.
    addButtonRow(&row, getText(125).c_str(), getText(126).c_str(), nullptr, false, kResetScoresTag, kResetProgressTag,
                 false);
    addVerticalSpace(row, 10);
}

// Returns 1 while any of the switches is still sliding, skipping null ones, and 0 otherwise.
int SettingsMenu2::render()
{
    TiledMenu::render();
    for (CustomSwitch* sw : {onlineScoresSwitch, tipsSwitch, fxSwitch})
        if (sw && sw->isSliding())
            return 1;
    return 0;
}

// A fresh grab needs a touch down near the centre (within kGrabReach of the length), inside
// kGrabBand vertically and no lower than kGrabBottom. Once dragging, only the kDragBand vertical
// test applies, in every phase. On touch up, dragging is cleared whatever the result, after the
// release position has been applied.
bool SettingsMenu2::sliderTakes(Slider* slider, unsigned char* dragging, int phase, int x, int y)
{
    if (!slider)
        return false;
    const float length = slider->trackLength;
    // The horizontal reference is the track centre plus 9 pixels; the vertical reference is 13
    // pixels below slider->y.
    const int centre = (int)(slider->x + 0.5f * length) + 9;
    const int dy = y - (slider->y + 13);
    bool takes;
    if (*dragging)
        takes = dy >= -kDragBand && dy <= kDragBand;
    else
        takes = phase == TouchDown && std::fabs((float)(x - centre)) <= kGrabReach * length && dy >= -kGrabBand &&
                dy <= kGrabBand && y <= kGrabBottom;
    if (takes) {
        *dragging = 1;
        // A linear map in which the centre gives 0.5 and the track ends give 0 and 1. Example:
        // length 200 and centre 150, so x = 100 gives 0.25. The clamp is needed because the grab
        // reach extends past the ends.
        float value = (float)(x - centre) / length + 0.5f;
        slider->value = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    }
    if (phase == TouchUp)
        *dragging = 0;
    return takes;
}

void SettingsMenu2::applyVolumes()
{
    Settings& s = *gSettings;
    if (effectsSlider) {
        s.sliderA = effectsSlider->value * effectsSlider->value;
        sound_->setEffectsVolume(s.sliderA);
    }
    if (musicSlider) {
        s.sliderB = musicSlider->value * musicSlider->value;
        sound_->setMusicVolume(s.sliderB);
    }
}

bool SettingsMenu2::hintShowing() const
{
    return bubbleRunning(hintAnimation);
}

void SettingsMenu2::showMusicHint()
{
    // No hint unless the sound controls report music suppressed at the saved music volume. The
    // bubble then runs for 7000 ms in hintAnimation.
    if (!sound_->isMusicSuppressed(gSettings->sliderB))
        return;
    MenuBubble* bubble = createMenuBubble(getText(127), -1, 333, 1, 290, 1000, 0.82f, 0);
    MenuBubble::animate(&hintAnimation, bubble, 7000);
}

void SettingsMenu2::dropHint()
{
    dropBubbleNow(&hintAnimation);
}

void SettingsMenu2::copySwitches()
{
    Settings& s = *gSettings;
    if (onlineScoresSwitch)
        s.switchA = onlineScoresSwitch->on != 0;
    if (tipsSwitch)
        s.switchB = tipsSwitch->on != 0;
    if (fxSwitch)
        s.switchC = fxSwitch->on != 0;
}

// Returns 0 when TiledMenu reports no control, and -1 when a touch was consumed or a button fired.
// A touch taken by a slider still goes on to TiledMenu below.
int SettingsMenu2::handleTouch(int phase, int x, int y)
{
    if (sliderTakes(effectsSlider, &effectsDragging, phase, x, y)) {
        applyVolumes();
        // The hit sound plays once, on release, at the final effects volume.
        if (phase == TouchUp)
            sound_->playHitEffect();
    }
    const bool musicChanged = sliderTakes(musicSlider, &musicDragging, phase, x, y);
    if (musicChanged) {
        // A move of the music slider cancels any music ramp and shows the hint again if it has
        // gone.
        sound_->cancelMusicRamp();
        if (!hintShowing())
            showMusicHint();
        applyVolumes();
    } else if (phase == TouchDown && hintShowing()) {
        MenuBubble* bubble = static_cast<MenuBubble::BubbleAnimation*>(hintAnimation.get())->bubble;
        if (!bubble || !bubble->life.closing) {
            if (bubble)
                bubble->close(600, false);
            if (y > 300)
                return -1;
        }
    }

    const int tag = TiledMenu::handleTouch(phase, x, y);
    // Runs after every touch, so a switch just toggled is in gSettings before any alert or
    // language menu opens.
    copySwitches();
    switch (tag) {
    case 0:
        return 0;
    case kResetScoresTag:
        host_->showAlert(kResetScoresAlert, getText(128).c_str(), getText(129).c_str(), getText(1).c_str(),
                         getText(0).c_str(), 0, 16);
        return -1;
    case kResetProgressTag:
        host_->showAlert(kResetProgressAlert, getText(130).c_str(), getText(131).c_str(), getText(1).c_str(),
                         getText(0).c_str(), 0, 16);
        return -1;
    case kLanguageTag: {
        // The switch deletes this menu: only the local copy of the host is used.
        SettingsHostI* host = host_;
        host->showLanguageMenu();
        return -1;
    }
    default:
        return -1;
    }
}

void SettingsMenu2::alertButtonClicked(int buttonIndex, CustomAlertView* alert)
{
    (void)buttonIndex, (void)alert;
}
