/*
 * Opens the two calculator windows from the main menu: each is fetched or created, reset and
 * shown. The menu window is hidden only if it exists.
 */
#include "Navigation.h"

#include "Form1.h"
#include "Form7.h"
#include "data/RestrictedFiles.h"
#include "shell/Form6.h"
#include "shell/MessageBox.h"
#include "shell/WindowRegistry.h"

void OpenUnrestrictedCalculator()
{
    Form1& form = Window<Form1>();
    form.resetForMenu();
    ShowWindow(form);
}

void OpenRestrictedCalculator()
{
    Form7& form = Window<Form7>();
    form.resetForMenu();
    ShowWindow(form);
}

void EnterUnrestrictedFromMenu()
{
    OpenUnrestrictedCalculator();
    if (Form6* menu = ExistingWindow<Form6>())
        menu->hide();
}

void EnterRestrictedFromMenu()
{
    // The air reference is read before the calculator opens. A failure is reported over the
    // calculator only after it is on screen and the menu is hidden.
    const LoadOutcome air = LoadAirReference(SharedAirReference());
    OpenRestrictedCalculator();
    if (Form6* menu = ExistingWindow<Form6>())
        menu->hide();
    if (!air.ok)
        ShowMessage(&Window<Form7>(), MessageIcon::Warning, QString::fromStdString(air.message));
}
