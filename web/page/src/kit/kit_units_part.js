// The unit lengths are shown in, and the spacing of the angler's sticks,
// which turns wraps into lengths.
import { h, labelled, numberInput, section, unitSelect } from "./kit_elements.js";
import { metresPer, typedNumber } from "./kit_numbers.js";
import { problemText } from "./kit_texts.js";

/** @typedef {import("./kit_view.js").KitPart} KitPart */

/**
 * @param {import("./kit_session.js").KitSession} session
 * @returns {KitPart}
 */
export function unitsPart(session) {
  const unitChoice = unitSelect(/** @type {(keyof typeof metresPer)[]} */ (Object.keys(metresPer)));
  const spacingInput = numberInput();
  const spacingUnit = h("select", {}, [h("option", { value: "ft" }), h("option", { value: "m" })]);
  const sections = [section("KitUnits", "KitUnitsHeading", [
    labelled("KitUnit", unitChoice), labelled("KitSpacing", spacingInput), labelled("KitSpacingUnit", spacingUnit)])];

  unitChoice.addEventListener("change", () => {
    session.settings.unit = unitChoice.value === "yd" || unitChoice.value === "ft" ? unitChoice.value : "m";
    session.saveSettings();
    session.showAll();
  });
  const takeSpacing = () => {
    const spacing = session.readNumber(spacingInput.value, "stickSpacing");
    if (spacing === null)
      return;
    if (Number(spacing) <= 0)
      return session.refuse(problemText(session.language, "OutOfRange", ""));
    session.settings.spacing = spacing;
    session.settings.spacingUnit = spacingUnit.value === "m" ? "m" : "ft";
    session.saveSettings();
    session.showAll();
  };
  spacingInput.addEventListener("change", takeSpacing);
  spacingUnit.addEventListener("change", takeSpacing);

  /** @type {string | null} */
  let filledFrom = null;

  return {
    sections,
    captions: [["KitUnitsHeading", "units"]],
    labels: [["KitUnit", "units"], ["KitSpacing", "stickSpacing"], ["KitSpacingUnit", "unit"]],
    draws: [],
    show() {
      // Written only when the settings changed, so that what is being typed stays.
      const shown = JSON.stringify(session.settings);
      if (shown === filledFrom)
        return;
      filledFrom = shown;
      unitChoice.value = session.settings.unit;
      spacingInput.value = typedNumber(session.settings.spacing, session.format);
      spacingUnit.value = session.settings.spacingUnit;
    },
  };
}
