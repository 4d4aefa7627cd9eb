/*
 * Builds the glossary window from fixed texts on a StaticTextWindow: a heading and its source
 * note, four terms each followed by one or two definition lines, and a close button at the bottom
 * right. Each text entry gives its string, point size and colour, then its left, top, width and
 * height in the same units as the window's 10260 by 6210 size.
 */
#include "Form4.h"

#include "toolkit/Palette.h"

namespace esp {

// Terms stand in blue at left 360, their definitions in black indented to 720.
Form4::Form4() : StaticTextWindow(QStringLiteral("   Meaning of the term"), 10260, 6210)
{
    // Lines within one term step down 360, and each new term starts 600 below the last line of the
    // term before (1200, then 1800).
    AddTexts({
        {QStringLiteral("meaning of the term"), 18, Black, 360, 240, 2895, 405},
        {QStringLiteral("(cited from ICRU 37)"), 14.25, Black, 3720, 300, 2430, 315},
        {QStringLiteral("collision stopping power"), 14.25, Blue, 360, 840, 2760, 315},
        {QStringLiteral("the average energy loss per unit pathlength due to inelastic Coulomb collisions."), 14.25,
         Black, 720, 1200, 8775, 315},
        {QStringLiteral("radiative stopping power"), 14.25, Blue, 360, 1800, 2760, 315},
        {QStringLiteral("the average energy loss per init pathlength due to the emission of bremsstrahlung "), 14.25,
         Black, 720, 2160, 9030, 315},
        {QStringLiteral("in the field of the atomic nucleus and of the atomic electrons."), 14.25, Black, 720, 2520,
         6795, 315},
        {QStringLiteral("csda range (continuous-slowing-down-approximation)"), 14.25, Blue, 360, 3120, 6045, 315},
        {QStringLiteral("the average pathlength traveled by an electron as it slows down from an initial"), 14.25,
         Black, 720, 3480, 8595, 315},
        {QStringLiteral("energy to a final energy."), 14.25, Black, 720, 3840, 2655, 315},
        {QStringLiteral("radiation yield (bremsstrahlung efficiency)"), 14.25, Blue, 360, 4440, 4665, 315},
        {QStringLiteral("the fraction of the initial energy of an electron that is converted to bremsstrahlung"), 14.25,
         Black, 720, 4800, 9030, 315},
        {QStringLiteral("energy as the electron slows down to rest."), 14.25, Black, 720, 5160, 4695, 315},
    });
    // The button's top is 5520, below the last definition line, which starts at 5160 and is 315
    // high, so that line ends at 5475.
    AddCloseButton(14.25, 8880, 5520, 975, 495);
}

}  // namespace esp

// The meta-object code of Form4, compiled with this file.
#include "moc_Form4.cpp"
