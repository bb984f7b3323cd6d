/*
 * Turns each window event into calls on the handlers that do the work. Form_Load builds the screen
 * in a fixed order and can end the program before anything is drawn. The other events do nothing
 * once form.ended() is true, either by their own test or, for a key press, by passing through
 * Form_Click. Timer events drive the month fills, the clock with its date check, and the feast
 * line.
 */
#include "handlers/FormEvents.h"

#include "form/Form.h"
#include "handlers/ClockAndImages.h"
#include "handlers/ColorPlay.h"
#include "handlers/FeastLine.h"
#include "handlers/Layout.h"
#include "handlers/MonthFill.h"
#include "handlers/Music.h"
#include "handlers/NameDays.h"
#include "handlers/NewDay.h"
#include "handlers/Startup.h"

namespace orevin {

namespace {

// Null means that the label is no month title. Label_Click and isClickableLabel both rely on that
// to go on to the single labels.
const MonthBlock* monthWithTitle(const Label& label)
{
    for (const MonthBlock& block : monthBlocks) {
        if (label.is(block.titleLabel))
            return &block;
    }
    return nullptr;
}

// The clock is read once an event: all that the event shows is of that one moment.
Date today(Form& form)
{
    return form.ports().clock.today();
}

bool isSelfRecolouringLabel(const Label& label)
{
    for (LabelId single : {clockLabel, programTitle, namesPanel, dateLine, feastLine}) {
        if (label.is(single))
            return true;
    }
    return false;
}

} // namespace

void Form_Load(Form& form)
{
    if (!passesInstallationCheck(form))
        return;
    // Tested before any picture, label or music is touched, so a second start leaves without side
    // effects from the steps below.
    if (form.ports().process.anotherInstanceRunning()) {
        form.end();
        return;
    }
    form.window().setWindowState(0);
    loadPicturesAndPlaceImages(form);
    sizeFormToScreen(form);
    form.window().setTopMost(form.ports().screen.SetWindowPos(form.window().hWnd, HWND_TOPMOST, 0, 0, 0, 0,
                                                              SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE) != 0);
    // Must follow loadPicturesAndPlaceImages: it paints the picture loaded there, and on a screen
    // wider than the canvas it overrides the top that step gave Image4.
    paintBackgroundAndPlaceLabels(form);
    form.ports().random.randomize();
    resetFillCounters(form);
    // One date serves the feasts, the names and the remembered day. If midnight passes during the
    // load, the first Timer13 tick sees a different date and followTheDate renews the screen.
    const Date loadDay = today(form);
    computeMoveableFeasts(form, loadDay);
    startMusic(form);
    lookupNameDays(form, loadDay);
    rememberShownDay(form, loadDay);
}

void Form_Unload(Form& form)
{
    if (form.ended())
        return;
    stopMusic(form);
    form.end();
}

void Form_Resize(Form& form)
{
    if (!form.ended())
        followScreenSize(form);
}

void Form_Click(Form& form)
{
    if (form.ended())
        return;
    stopMusic(form);
    // The form has not been ended yet, so Form_Unload passes its own test and reaches form.end().
    Form_Unload(form);
}

void Form_KeyPress(Form& form, int)
{
    Form_Click(form);
}

void Form_KeyDown(Form& form, int keyCode, int)
{
    if (!form.ended())
        nameDaysKeyDown(form, keyCode);
}

void Form_KeyUp(Form& form, int keyCode, int)
{
    if (!form.ended())
        nameDaysKeyUp(form, keyCode);
}

void Form_DragDrop(Form& form, Control& source, float x, float y)
{
    if (!form.ended())
        dropDraggedControl(form, source, x, y);
}

void Label_Click(Form& form, Label& label)
{
    if (form.ended())
        return;
    if (const MonthBlock* block = monthWithTitle(label))
        titleClick(form, *block);
    else if (isSelfRecolouringLabel(label))
        singleLabelClick(form, label);
}

void Image_Click(Form& form, ImageId image)
{
    if (form.ended())
        return;
    if (image == Image1)
        replayMusic(form);
    else if (image == Image2)
        hideImage(form, Image2);
    else if (image == Image3)
        weekdayHeadersClick(form);
}

void Image_DblClick(Form& form, ImageId image)
{
    if (!form.ended() && (image == Image1 || image == Image2))
        hideImage(form, image);
}

void Image_MouseDown(Form& form, ImageId image, int button, int shift, float x, float y)
{
    if (!form.ended() && image == Image2)
        Image2_MouseDown(form, button, shift, x, y);
}

void Timer_Timer(Form& form, TimerId timer)
{
    if (form.ended())
        return;
    // The timer's number less one is the index into monthBlocks, so number 3 fills monthBlocks[2].
    // The table must stay in timer order.
    if (number(timer) <= number(Timer12))
        fillTick(form, monthBlocks[static_cast<std::size_t>(number(timer) - 1)], today(form));
    else if (timer == Timer13) {
        clockTick(form, form.ports().clock.timeOfDay());
        followTheDate(form, today(form));
    } else if (timer == Timer14)
        fixedFeastTick(form, today(form));
}

// Uses the same two tests as Label_Click; a new kind of clickable label has to be added to both.
bool isClickableLabel(const Label& label)
{
    return monthWithTitle(label) != nullptr || isSelfRecolouringLabel(label);
}

} // namespace orevin
