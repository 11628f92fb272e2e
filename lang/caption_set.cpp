/*
 * Turns one language's captions into the full ordered list of writes for the windows.
 * CaptionWrites composes the title once, then spreads 13 captions over 20 slots: the title goes to
 * three windows, and five captions serve both the main controls and the example. DesignName gives
 * the key for each slot.
 */
#include "lang/caption_set.h"

namespace brixo {

std::string_view DesignName(CaptionSlot slot)
{
    // Indexed by the slot's value, so the order must follow CaptionSlot: ResultButton is 12 and
    // gives "Button2". A missing name at the end would compile and read as empty.
    static constexpr std::array<std::string_view, CaptionSlotCount> names = {
        "Form1",     "Form2",     "Form3",  "Nuevo1",  "Ayuda1",  "Salir1",  "SobreBrixo1",
        "Acercade1", "GroupBox1", "Label2", "Label3",  "Label5",  "Button2", "Label15",
        "GroupBox3", "Label7",    "Label8", "Label10", "Button3", "Label4",
    };
    return names[static_cast<std::size_t>(slot)];
}

std::string ComposedTitle(std::string_view titleText, std::string_view host)
{
    std::string title(titleText);
    title += " (";
    title += host;
    title += ')';
    return title;
}

std::array<CaptionWrite, CaptionSlotCount> CaptionWrites(const CaptionSet& set, std::string_view host)
{
    const std::string title = ComposedTitle(set.TitleText, host);
    using enum CaptionSlot;
    // Each write owns a copy of its text, so the result may outlive set, host and the local title.
    auto write = [](CaptionSlot slot, std::string_view text) { return CaptionWrite{slot, std::string(text)}; };
    return {
        write(MainWindowTitle, title),
        write(HelpWindowTitle, title),
        write(AboutWindowTitle, title),
        write(NewCommand, set.NewItem),
        write(HelpMenu, set.HelpMenu),
        write(ExitCommand, set.ExitItem),
        write(HelpCommand, set.HelpItem),
        write(AboutCommand, set.AboutItem),
        write(TurnsPanel, set.TurnsGroup),
        write(TurnsLabel, set.TurnsLabel),
        write(RatioLabel, set.RatioLabel),
        write(DiameterLabel, set.DiameterLabel),
        write(ResultButton, set.ResultButton),
        write(MetresLabel, set.MetresLabel),
        write(ExamplePanel, set.ExampleGroup),
        write(ExampleTurnsLabel, set.TurnsLabel),
        write(ExampleRatioLabel, set.RatioLabel),
        write(ExampleDiameterLabel, set.DiameterLabel),
        write(ExampleResultButton, set.ResultButton),
        write(ExampleMetresLabel, set.MetresLabel),
    };
}

}  // namespace brixo
