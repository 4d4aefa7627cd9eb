/*
 * Ties the main menu, the two calculators, the glossary and the figure windows together through
 * the window registry. Window creates a window on demand, while ExistingWindow returns null when
 * none exists, so hiding or resetting a window never creates it.
 */
#include "Navigation.h"

#include "Form4.h"
#include "Form6.h"

#include "calculators/Form1.h"
#include "calculators/Form7.h"
#include "charts/Form12.h"
#include "charts/Form2.h"
#include "core/RestrictedTable.h"
#include "tables/Form11.h"
#include "tables/Form5.h"
#include "toolkit/MessageBox.h"
#include "toolkit/WindowRegistry.h"

namespace esp {

void ConnectCalculatorsToMenu()
{
    WhenCreated<Form1>([](Form1& form) {
        QObject::connect(&form, &Form1::glossaryRequested, [] { ShowWindow(Window<Form4>()); });
        // Leaving the unrestricted calculator for the menu also hides the glossary, but only if a
        // glossary window exists.
        QObject::connect(&form, &Form1::leftForMenu, [] {
            ShowWindow(Window<Form6>());
            if (Form4* glossary = ExistingWindow<Form4>())
                glossary->hide();
        });
    });
    WhenCreated<Form7>(
        [](Form7& form) { QObject::connect(&form, &Form7::leftForMenu, [] { ShowWindow(Window<Form6>()); }); });
}

void OpenUnrestrictedCalculator(const Library& library)
{
    Form1& form = Window<Form1>();
    form.resetForMenu(library);
    ShowWindow(form);
}

void EnterUnrestrictedFromMenu(const Library& library)
{
    OpenUnrestrictedCalculator(library);
    if (Form6* menu = ExistingWindow<Form6>())
        menu->hide();
}

void FollowLibrarySwitch(const Library& library)
{
    if (Form1* form = ExistingWindow<Form1>())
        form->resetForMenu(library);
    if (Form7* form = ExistingWindow<Form7>()) {
        // A missing air reference is told when the calculator is entered.
        const Result<AirReference> air = LoadAirReference(library);
        form->resetForMenu(library, air.ok() ? std::optional<AirReference>(air.value()) : std::nullopt);
    }
    for (QWidget* figures : std::initializer_list<QWidget*>{ExistingWindow<Form2>(), ExistingWindow<Form5>(),
                                                            ExistingWindow<Form12>(), ExistingWindow<Form11>()})
        if (figures)
            figures->hide();
}

void EnterRestrictedFromMenu(const Library& library)
{
    // Read before the window is shown; the warning comes only after the form is visible and the
    // menu hidden, and the form is its parent.
    const Result<AirReference> air = LoadAirReference(library);
    Form7& form = Window<Form7>();
    form.resetForMenu(library, air.ok() ? std::optional<AirReference>(air.value()) : std::nullopt);
    ShowWindow(form);
    if (Form6* menu = ExistingWindow<Form6>())
        menu->hide();
    if (!air.ok())
        ShowMessage(&form, MessageIcon::Warning, QString::fromStdString(air.error()));
}

}  // namespace esp
