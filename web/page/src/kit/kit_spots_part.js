// The angler's spots: a target distance gives the turns to reel and the
// wraps to measure, and a spot keeps both under a name.
import { button, buttonRow, h, labelled, numberInput, replaceContent, section, textInput, unitSelect }
  from "./kit_elements.js";
import { metresOf, oneDecimal, typedNumber } from "./kit_numbers.js";
import { lengthUnits } from "./kit_records.js";
import { problemText, unitName } from "./kit_texts.js";

/** @typedef {import("./kit_records.js").LengthUnit} LengthUnit */
/** @typedef {import("./kit_view.js").KitPart} KitPart */

/**
 * @param {import("./kit_session.js").KitSession} session
 * @returns {KitPart}
 */
export function spotsPart(session) {
  const spotName = textInput();
  const spotDistance = numberInput();
  const spotUnit = unitSelect(lengthUnits);
  const spotNotes = textInput();
  const turnsFor = h("output", { id: "KitTurnsFor", "aria-live": "polite" });
  const spotList = h("ul", { id: "KitSpots" });
  const saveSpot = button("KitSaveSpot");
  // A spot opened keeps its own sticks, whatever today's are, until its
  // distance or unit is changed.
  let openedSpacing = "";

  const sections = [section("KitSpotsSection", "KitSpotsHeading", [
    labelled("KitSpotName", spotName), labelled("KitSpotDistance", spotDistance), labelled("KitSpotUnit", spotUnit),
    labelled("KitSpotNotes", spotNotes), turnsFor, buttonRow([saveSpot]), spotList])];

  function showSpots() {
    const format = session.format;
    const language = session.language;
    replaceContent(spotList, [...session.data.spots].sort((a, b) => a.name.localeCompare(b.name)).map((spot) => {
      const shown = [h("bdi", {}, [spot.name]), ` · ${typedNumber(spot.length, format)} ${unitName(language, spot.unit)}`,
        ...(spot.notes ? [" · ", h("bdi", {}, [spot.notes])] : [])];
      const open = button(`KitOpen-${spot.id}`);
      const remove = button(`KitDelete-${spot.id}`);
      open.textContent = session.t("open");
      remove.textContent = session.t("delete");
      open.setAttribute("aria-label", `${session.t("open")}: ${spot.name}`);
      remove.setAttribute("aria-label", `${session.t("delete")}: ${spot.name}`);
      open.addEventListener("click", () => {
        spotName.value = spot.name;
        spotDistance.value = typedNumber(spot.length, session.format);
        spotUnit.value = spot.unit;
        spotNotes.value = spot.notes;
        openedSpacing = spot.unit === "wraps" ? spot.stickSpacing : "";
        if (spot.reel && session.reels().some((reel) => reel.id === spot.reel))
          session.chooseReel(spot.reel);
        showTurnsFor();
        spotDistance.focus();
      });
      remove.addEventListener("click", session.guarded(() => session.remove("spots", spot, spot.name)));
      return h("li", {}, [h("span", {}, shown), open, remove]);
    }));
  }

  function showTurnsFor() {
    const format = session.format;
    if (spotDistance.value.trim() === "") {
      turnsFor.textContent = "";
      return;
    }
    const reel = session.chosenReel();
    const unit = /** @type {LengthUnit} */ (spotUnit.value);
    const spacingText = openedSpacing || session.stickSpacingText();
    const outcome = session.brixo.spoolTurnsFor({ distance: spotDistance.value,
      ...session.spoolQuery(reel ? session.calibrationsOf(reel.id) : [], unit, spacingText) },
    format.decimal, format.group);
    const distance = outcome.ok ? session.stored(spotDistance.value) : null;
    const spacing = Number(spacingText);
    turnsFor.textContent = outcome.ok && distance !== null
      ? session.t("turnsFor", { turns: outcome.value,
        wraps: oneDecimal(metresOf(distance, unit, spacing) / spacing, session.locale) })
      : outcome.ok ? "" : problemText(session.language, outcome.problem, outcome.text);
  }

  const changedByHand = () => {
    openedSpacing = "";
    showTurnsFor();
  };
  spotDistance.addEventListener("input", changedByHand);
  spotUnit.addEventListener("change", changedByHand);
  saveSpot.addEventListener("click", session.guarded(async () => {
    const name = session.readText(spotName.value.trim(), "name");
    const notes = name === null ? null : session.readText(spotNotes.value, "notes");
    if (name === null || notes === null)
      return;
    if (!name)
      return session.refuse(session.t("needsName"));
    const length = session.readNumber(spotDistance.value, "length");
    if (length === null)
      return;
    const unit = /** @type {LengthUnit} */ (spotUnit.value);
    const fields = [spotName, spotDistance, spotNotes];
    const saved = fields.map((field) => field.value);
    const existing = session.data.spots.find((spot) => spot.name === name);
    await session.keep("spots", { id: existing?.id || crypto.randomUUID(), name, length, unit,
      stickSpacing: unit === "wraps" ? openedSpacing || session.stickSpacingText() : "",
      reel: session.chosenReel()?.id || "", notes }, existing ? { spots: [existing.id] } : {});
    const said = turnsFor.textContent || name;
    // The form is left empty, so the next spot starts without this one's
    // notes; what was typed while the spot was being kept stays.
    fields.forEach((field, index) => {
      if (field.value === saved[index])
        field.value = "";
    });
    openedSpacing = "";
    // The list was drawn with the write; only the turns line reads the form.
    showTurnsFor();
    session.announce(said);
  }));

  return {
    sections,
    captions: [["KitSpotsHeading", "spots"], ["KitSaveSpot", "saveSpot"]],
    labels: [["KitSpotName", "name"], ["KitSpotDistance", "distance"], ["KitSpotUnit", "unit"],
      ["KitSpotNotes", "notes"]],
    show() {
      showSpots();
      showTurnsFor();
    },
    draws: ["spots", "reels", "calibrations"],
  };
}
