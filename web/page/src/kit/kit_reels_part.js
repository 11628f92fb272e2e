// The kit's reels, and the casts of known length that calibrate the chosen
// one. The core checks a reel and a cast as the estimate will read them
// before anything is kept.
import { button, buttonRow, h, labelled, numberInput, replaceContent, section, textInput, unitSelect }
  from "./kit_elements.js";
import { typedNumber } from "./kit_numbers.js";
import { editedReel, newReel } from "./kit_operations.js";
import { lengthUnits, measuringMethods, retrieveUnits, rodUnits } from "./kit_records.js";
import { methodName, problemText, unitName } from "./kit_texts.js";

/** @typedef {import("./kit_records.js").LengthUnit} LengthUnit */
/** @typedef {import("./kit_records.js").Reel} Reel */
/** @typedef {import("./kit_view.js").KitPart} KitPart */

/**
 * @param {import("./kit_session.js").KitSession} session
 * @param {ReturnType<typeof import("./kit_estimate_line.js").estimateLine>} estimate
 * @returns {KitPart & { firstFocus: HTMLElement }}
 */
export function reelsPart(session, estimate) {
  const reelSelect = h("select");
  const reelInputs = { name: textInput(), ratio: numberInput(), diameter: numberInput(), fillGap: numberInput(),
    core: numberInput(), capacity: numberInput(), rod: numberInput(), retrieve: numberInput() };
  const rodUnit = unitSelect(rodUnits);
  // Centimetres and inches are written alike in every language.
  const retrieveUnit = h("select", {}, retrieveUnits.map((unit) => h("option", { value: unit }, [unit])));
  const castLength = numberInput();
  const castUnit = unitSelect(lengthUnits);
  const castMethod = unitSelect(measuringMethods);
  const calibrationList = h("ul", { id: "KitCalibrations" });
  const addReel = button("KitNewReel");
  const saveReel = button("KitSaveReel");
  const deleteReel = button("KitDeleteReel");
  const addCast = button("KitAddCast");
  // Catalogues give the rim, which reads long: said where the diameter is typed.
  const diameterHint = h("p", { id: "KitReelDiameterHint", class: "kit-hint" });
  reelInputs.diameter.setAttribute("aria-describedby", diameterHint.id);

  const sections = [
    section("KitReels", "KitReelsHeading", [
      labelled("KitReel", reelSelect), labelled("KitReelName", reelInputs.name),
      labelled("KitReelRatio", reelInputs.ratio), labelled("KitReelDiameter", reelInputs.diameter), diameterHint,
      labelled("KitReelRetrieve", reelInputs.retrieve), labelled("KitReelRetrieveUnit", retrieveUnit),
      labelled("KitReelFillGap", reelInputs.fillGap), labelled("KitReelCore", reelInputs.core),
      labelled("KitReelCapacity", reelInputs.capacity), labelled("KitReelRod", reelInputs.rod),
      labelled("KitReelRodUnit", rodUnit), buttonRow([addReel, saveReel, deleteReel])]),
    section("KitMeasured", "KitMeasuredHeading", [
      labelled("KitCastLength", castLength), labelled("KitCastUnit", castUnit),
      labelled("KitCastMethod", castMethod), buttonRow([addCast]),
      h("h4", { id: "KitCalibrationsHeading" }), calibrationList]),
  ];

  /** The reel the fields were last filled from, as text; null before the first showing. */
  /** @type {string | null} */
  let filledFrom = null;

  function showReels() {
    replaceContent(reelSelect, [h("option", { value: "" }, [session.t("noReel")])].concat(
      session.reels().sort((a, b) => a.name.localeCompare(b.name))
        .map((reel) => h("option", { value: reel.id, dir: "auto" }, [reel.name]))));
    const reel = session.chosenReel();
    reelSelect.value = reel ? reel.id : "";
    // The fields are written only when the reel they show changed, so that a
    // change read from another tab leaves what is being typed.
    const shown = JSON.stringify(reel);
    if (shown === filledFrom)
      return;
    filledFrom = shown;
    for (const [field, input] of Object.entries(reelInputs)) {
      const stored = reel ? reel[/** @type {keyof Reel} */ (field)] : "";
      input.value = field === "name" ? stored : typedNumber(stored, session.format);
    }
    rodUnit.value = reel?.rodUnit || rodUnit.value;
    retrieveUnit.value = reel?.retrieveUnit || retrieveUnit.value;
  }

  function showCalibrations() {
    const reel = session.chosenReel();
    const format = session.format;
    replaceContent(calibrationList, (reel ? session.calibrationsOf(reel.id) : []).map((cast) => {
      const remove = button(`KitRemove-${cast.id}`);
      remove.textContent = session.t("remove");
      const text = session.t("turnsAndLength", { turns: typedNumber(cast.turns, format),
        length: typedNumber(cast.length, format), unit: unitName(session.language, cast.unit) }) +
        (cast.method ? ` · ${methodName(session.language, cast.method)}` : "");
      remove.setAttribute("aria-label", `${session.t("remove")}: ${text}`);
      remove.addEventListener("click", session.guarded(async () => {
        await session.remove("calibrations", cast, text);
        session.announce(estimate.text());
      }));
      return h("li", {}, [h("span", {}, [text]), remove]);
    }));
  }

  reelSelect.addEventListener("change", () => session.chooseReel(reelSelect.value));

  /**
   * The reel's fields as typed, checked by the core as the estimate will read
   * them; null once a refusal has been shown.
   * @returns {import("./kit_operations.js").ReelFields | null}
   */
  function typedReel() {
    const format = session.format;
    const name = session.readText(reelInputs.name.value.trim(), "name");
    if (name === null)
      return null;
    if (!name) {
      session.refuse(session.t("needsName"));
      return null;
    }
    /** @type {Record<string, string>} */
    const numbers = {};
    // The maker's retrieve per turn stands in for the diameter.
    const byRetrieve = reelInputs.retrieve.value.trim() !== "";
    for (const field of /** @type {const} */ (["ratio", "diameter", "fillGap", "core", "capacity", "rod", "retrieve"])) {
      const typed = reelInputs[field].value.trim();
      const needed = field === "ratio" || (field === "diameter" && !byRetrieve);
      const stored = typed === "" && !needed ? "" : session.readNumber(typed, field);
      if (stored === null)
        return null;
      numbers[field] = stored;
    }
    if (byRetrieve)
      numbers.diameter = "";
    const unitOfRod = numbers.rod === "" ? "" : /** @type {import("./kit_records.js").RodUnit} */ (rodUnit.value);
    const unitOfRetrieve = byRetrieve ? /** @type {import("./kit_records.js").RetrieveUnit} */ (retrieveUnit.value) : "";
    const check = session.brixo.spoolEstimate({ turns: "0", ratio: typedNumber(numbers.ratio, format),
      retrieve: byRetrieve ? `${typedNumber(numbers.retrieve, format)}${unitOfRetrieve}` : "",
      diameter: typedNumber(numbers.diameter, format), fillGap: typedNumber(numbers.fillGap, format),
      core: typedNumber(numbers.core, format), capacity: typedNumber(numbers.capacity, format),
      stickSpacing: "2m", rod: numbers.rod === "" ? "" : `${typedNumber(numbers.rod, format)}${unitOfRod}` },
    format.decimal, format.group);
    if (!check.ok) {
      session.refuse(problemText(session.language, check.problem, check.text));
      return null;
    }
    return { name, ratio: numbers.ratio, diameter: numbers.diameter, fillGap: numbers.fillGap, core: numbers.core,
      capacity: numbers.capacity, rod: numbers.rod, rodUnit: unitOfRod, retrieve: numbers.retrieve,
      retrieveUnit: unitOfRetrieve };
  }

  addReel.addEventListener("click", session.guarded(async () => {
    const fields = typedReel();
    if (!fields)
      return;
    const reel = newReel(fields);
    await session.write({ put: { reels: [reel] } });
    session.chooseReel(reel.id);
    session.announce(reel.name);
  }));

  saveReel.addEventListener("click", session.guarded(async () => {
    const chosen = session.chosenReel();
    if (!chosen)
      return session.refuse(session.t("needsReel"));
    const fields = typedReel();
    if (!fields)
      return;
    await session.write({ put: { reels: [editedReel(chosen, fields)] }, requires: { reels: [chosen.id] } });
    session.chooseReel(chosen.id);
    session.announce(session.t("reelChanged", { name: fields.name }));
  }));

  deleteReel.addEventListener("click", session.guarded(async () => {
    const reel = session.chosenReel();
    if (!reel)
      return;
    session.settings.reel = "";
    await session.remove("reels", reel, reel.name);
    session.chooseReel("");
  }));

  addCast.addEventListener("click", session.guarded(async () => {
    const reel = session.chosenReel();
    if (!reel)
      return session.refuse(session.t("needsReel"));
    const turns = session.readNumber(session.fields.turnsField.value, "turns");
    const typedLength = castLength.value;
    const length = turns === null ? null : session.readNumber(typedLength, "length");
    if (turns === null || length === null)
      return;
    const unit = /** @type {LengthUnit} */ (castUnit.value);
    const method = /** @type {import("./kit_records.js").MeasuringMethod} */ (castMethod.value);
    // Sticks measure to half a wrap of their own spacing, whatever the unit the length was typed in.
    const cast = { id: crypto.randomUUID(), reel: reel.id, time: new Date().toISOString(), turns, length, unit,
      stickSpacing: unit === "wraps" || method === "sticks" ? session.stickSpacingText() : "", method };
    const check = session.estimate([cast]);
    if (!check.ok)
      return session.refuse(problemText(session.language, check.problem, check.text));
    await session.keep("calibrations", cast, { reels: [reel.id] });
    // A length typed while the cast was being kept stays.
    if (castLength.value === typedLength)
      castLength.value = "";
    session.announce(estimate.text());
  }));

  return {
    sections,
    captions: [["KitReelsHeading", "reels"], ["KitMeasuredHeading", "measured"],
      ["KitCalibrationsHeading", "calibrationCasts"], ["KitReelDiameterHint", "diameterHint"], ["KitNewReel", "newReel"], ["KitSaveReel", "saveReel"], ["KitDeleteReel", "deleteReel"],
      ["KitAddCast", "addCast"]],
    labels: [["KitReel", "reel"], ["KitReelName", "name"], ["KitReelRatio", "ratio"], ["KitReelDiameter", "diameter"],
      ["KitReelFillGap", "fillGap"], ["KitReelCore", "core"], ["KitReelCapacity", "capacity"], ["KitReelRod", "rod"],
      ["KitReelRetrieve", "retrieve"], ["KitReelRetrieveUnit", "retrieveUnit"],
      ["KitReelRodUnit", "rodUnit"], ["KitCastLength", "length"], ["KitCastUnit", "unit"], ["KitCastMethod", "method"]],
    show() {
      showReels();
      showCalibrations();
    },
    draws: ["reels", "calibrations"],
    firstFocus: reelSelect,
  };
}
