#include "caption_set.h"

namespace brixo {

std::string ComposedTitle(std::string_view titleText, std::string_view host)
{
    std::string title(titleText);
    title += " (";
    title += host;
    title += ')';
    return title;
}

std::array<CaptionWrite, 20> CaptionWrites(const CaptionSet& set, std::string_view host)
{
    const std::string title = ComposedTitle(set.TitleText, host);
    using enum CaptionTarget;
    auto write = [](std::string_view name, CaptionTarget target, std::string_view text) {
        return CaptionWrite{name, target, std::string(text)};
    };
    return {
        write("Form1", WindowTitle, title),
        write("Form2", WindowTitle, title),
        write("Form3", WindowTitle, title),
        write("Nuevo1", MenuItem, set.NewItem),
        write("Ayuda1", MenuItem, set.HelpMenu),
        write("Salir1", MenuItem, set.ExitItem),
        write("SobreBrixo1", MenuItem, set.HelpItem),
        write("Acercade1", MenuItem, set.AboutItem),
        write("GroupBox1", Control, set.TurnsGroup),
        write("Label2", Control, set.TurnsLabel),
        write("Label3", Control, set.RatioLabel),
        write("Label5", Control, set.DiameterLabel),
        write("Button2", Control, set.ResultButton),
        write("Label15", Control, set.MetresLabel),
        write("GroupBox3", Control, set.ExampleGroup),
        write("Label7", Control, set.TurnsLabel),
        write("Label8", Control, set.RatioLabel),
        write("Label10", Control, set.DiameterLabel),
        write("Button3", Control, set.ResultButton),
        write("Label4", Control, set.MetresLabel),
    };
}

}  // namespace brixo
