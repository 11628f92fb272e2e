// The angler's kit as a view of its own over the calculator: reels and their
// calibration casts, the line-level estimate under the design's result, spots,
// the casts log, units, and the data's export and import. Every number goes
// through the core in the page's format; every write that fails is reported.
import { kitDataToCsv } from "./kit_csv.js";
import { planImport, recordCount } from "./kit_import.js";
import { emptyKitData } from "./kit_records.js";
import { askForPersistentStorage, openKitStore } from "./kit_storage.js";
import { lengthIn, metresOf, metresPer, oneDecimal, storedNumber, typedNumber } from "./kit_numbers.js";
import { kitText, problemText, refusalText, unitName } from "./kit_texts.js";

/** @typedef {import("./kit_records.js").LengthUnit} LengthUnit */
/** @typedef {import("./kit_records.js").Reel} Reel */
/** @typedef {import("./kit_texts.js").TextKey} TextKey */

/**
 * What the kit takes from the page.
 * @typedef {object} KitContext
 * @property {BrixoModule} brixo
 * @property {() => number} language
 * @property {() => NumberFormat} numberFormat
 * @property {(dialog: HTMLDialogElement, focus: HTMLElement) => void} showModal
 * @property {(message: string) => void} reportError
 * @property {(text: string) => void} announce
 * @property {{ turnsField: HTMLInputElement, ratioField: HTMLInputElement, diameterField: HTMLInputElement, resultField: HTMLInputElement }} fields
 */

const settingsKey = "brixo.kit";

/**
 * @template {keyof HTMLElementTagNameMap} K
 * @param {K} tag
 * @param {Record<string, string>} [attributes]
 * @param {(Node | string)[]} [children]
 * @returns {HTMLElementTagNameMap[K]}
 */
function h(tag, attributes = {}, children = []) {
  const made = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes))
    made.setAttribute(name, value);
  made.append(...children);
  return made;
}

/**
 * Builds the kit once and returns what the page calls.
 * @param {KitContext} context
 */
export async function createKit(context) {
  const { brixo, fields } = context;
  const lang = () => context.language();
  /** @type {(key: TextKey, values?: Record<string, string | number>) => string} */
  const t = (key, values) => kitText(lang(), key, values);
  // Numbers in the browser's locale, as the calculator's fields have them.
  const locale = () => navigator.language;
  /** @param {unknown} error */
  const reportWriteFailure = (error) => {
    const message = t("writeFailed", { reason: error instanceof Error ? error.message : String(error) });
    context.announce(message);
    context.reportError(message);
  };
  const store = await openKitStore(reportWriteFailure);
  askForPersistentStorage(navigator.storage).catch((error) => console.warn("Brixo's kit storage may be cleared:", error));
  let data = await store.readAll();

  /** @type {{ reel: string, unit: "m" | "yd" | "ft", spacing: string, spacingUnit: "m" | "ft" }} */
  const settings = { reel: "", unit: "m", spacing: "12", spacingUnit: "ft" };
  try {
    Object.assign(settings, JSON.parse(localStorage.getItem(settingsKey) || "{}"));
  } catch (error) {
    console.warn("Brixo's kit settings are unreadable:", error);
  }
  function saveSettings() {
    try {
      localStorage.setItem(settingsKey, JSON.stringify(settings));
    } catch (error) {
      reportWriteFailure(error);
    }
  }
  const stickSpacing = () => metresOf(settings.spacing, settings.spacingUnit, 1);
  const chosenReel = () => data.reels.find((reel) => reel.id === settings.reel) || null;

  // The estimate under the design's result.
  const estimate = h("p", { id: "KitEstimate", class: "kit-estimate", hidden: "" });
  document.querySelector(".client")?.after(estimate);

  const title = h("h2", { id: "KitTitle" });
  const close = h("button", { type: "button", class: "close", "aria-label": "" }, ["×"]);
  const body = h("div", { class: "kit" });
  const dialog = h("dialog", { class: "window kit-window", id: "KitWindow", "aria-labelledby": "KitTitle" },
                   [h("header", { class: "titlebar" }, [title, close]), body]);
  document.body.append(dialog);
  close.addEventListener("click", () => dialog.close());

  /**
   * A labelled field.
   * @param {string} id
   * @param {HTMLInputElement | HTMLSelectElement} control
   */
  const labelled = (id, control) => {
    control.id = id;
    return h("div", { class: "kit-field" }, [h("label", { for: id, "data-text": id }), control]);
  };
  const numberInput = () => h("input", { type: "text", inputmode: "decimal", autocomplete: "off" });
  /** @param {LengthUnit[]} units */
  const unitSelect = (units) => h("select", {}, units.map((unit) => h("option", { value: unit })));
  /** @param {string} id */
  const button = (id) => h("button", { type: "button", id });
  /** @param {string} id @param {string} labelledBy */
  const section = (id, labelledBy, /** @type {Node[]} */ children) =>
    h("section", { id, "aria-labelledby": labelledBy }, [h("h3", { id: labelledBy }), ...children]);

  const reelSelect = h("select");
  const reelInputs = { name: h("input", { type: "text", autocomplete: "off" }), ratio: numberInput(),
    diameter: numberInput(), fillGap: numberInput(), core: numberInput(), capacity: numberInput() };
  const castLength = numberInput();
  const castUnit = unitSelect(["m", "yd", "ft", "wraps"]);
  const calibrationList = h("ul", { id: "KitCalibrations" });
  const spotName = h("input", { type: "text", autocomplete: "off" });
  const spotDistance = numberInput();
  const spotUnit = unitSelect(["m", "yd", "ft", "wraps"]);
  const spotNotes = h("input", { type: "text", autocomplete: "off" });
  const turnsFor = h("output", { id: "KitTurnsFor", "aria-live": "polite" });
  const spotList = h("ul", { id: "KitSpots" });
  const outing = h("p", { id: "KitOuting" });
  const castList = h("ul", { id: "KitCasts" });
  const unitChoice = unitSelect(["m", "yd", "ft"]);
  const spacingInput = numberInput();
  const spacingUnit = h("select", {}, [h("option", { value: "ft" }), h("option", { value: "m" })]);
  const importInput = h("input", { type: "file", accept: ".csv,text/csv", class: "visually-hidden", id: "KitImportFile" });
  const importReport = h("div", { id: "KitImportReport", role: "status" });

  body.append(
    section("KitReels", "KitReelsHeading", [
      labelled("KitReel", reelSelect), labelled("KitReelName", reelInputs.name),
      labelled("KitReelRatio", reelInputs.ratio), labelled("KitReelDiameter", reelInputs.diameter),
      labelled("KitReelFillGap", reelInputs.fillGap), labelled("KitReelCore", reelInputs.core),
      labelled("KitReelCapacity", reelInputs.capacity),
      h("div", { class: "kit-buttons" }, [button("KitSaveReel"), button("KitDeleteReel")])]),
    section("KitMeasured", "KitMeasuredHeading", [
      labelled("KitCastLength", castLength), labelled("KitCastUnit", castUnit),
      h("div", { class: "kit-buttons" }, [button("KitAddCast")]),
      h("h4", { id: "KitCalibrationsHeading" }), calibrationList]),
    section("KitSpotsSection", "KitSpotsHeading", [
      labelled("KitSpotName", spotName), labelled("KitSpotDistance", spotDistance),
      labelled("KitSpotUnit", spotUnit), labelled("KitSpotNotes", spotNotes), turnsFor,
      h("div", { class: "kit-buttons" }, [button("KitSaveSpot")]), spotList]),
    section("KitCastsSection", "KitCastsHeading", [
      h("div", { class: "kit-buttons" }, [button("KitKeepCast")]), outing, castList]),
    section("KitUnits", "KitUnitsHeading", [
      labelled("KitUnit", unitChoice), labelled("KitSpacing", spacingInput), labelled("KitSpacingUnit", spacingUnit)]),
    section("KitData", "KitDataHeading", [
      h("div", { class: "kit-buttons" }, [button("KitExport"), importInput,
        h("label", { for: "KitImportFile", class: "button", id: "KitImportLabel" })]), importReport]));

  /** @param {string} id */
  const byKitId = (id) => /** @type {HTMLElement} */ (dialog.querySelector(`#${id}`));

  // Every caption, in the page's language.
  /** @type {[string, TextKey][]} */
  const captions = [["KitReelsHeading", "reels"], ["KitMeasuredHeading", "measured"],
    ["KitCalibrationsHeading", "calibrationCasts"], ["KitSpotsHeading", "spots"], ["KitCastsHeading", "casts"],
    ["KitUnitsHeading", "units"], ["KitDataHeading", "data"], ["KitSaveReel", "saveReel"],
    ["KitDeleteReel", "deleteReel"], ["KitAddCast", "addCast"], ["KitSaveSpot", "saveSpot"],
    ["KitKeepCast", "keepCast"], ["KitExport", "export"], ["KitImportLabel", "import"]];
  /** @type {[string, TextKey][]} */
  const labels = [["KitReel", "reel"], ["KitReelName", "name"], ["KitReelRatio", "ratio"],
    ["KitReelDiameter", "diameter"], ["KitReelFillGap", "fillGap"], ["KitReelCore", "core"],
    ["KitReelCapacity", "capacity"], ["KitCastLength", "length"], ["KitCastUnit", "unit"], ["KitSpotName", "name"],
    ["KitSpotDistance", "distance"], ["KitSpotUnit", "unit"], ["KitSpotNotes", "notes"], ["KitUnit", "units"],
    ["KitSpacing", "stickSpacing"], ["KitSpacingUnit", "unit"]];
  function showTexts() {
    title.textContent = t("kitCommand");
    close.setAttribute("aria-label", brixo.pageTexts(lang()).close);
    for (const [id, key] of captions)
      byKitId(id).textContent = t(key);
    for (const [id, key] of labels)
      /** @type {HTMLElement} */ (dialog.querySelector(`label[for=${id}]`)).textContent = t(key);
    for (const option of dialog.querySelectorAll("option[value]")) {
      const value = /** @type {HTMLOptionElement} */ (option).value;
      if (value !== "")
        option.textContent = ["m", "yd", "ft", "wraps"].includes(value)
          ? unitName(lang(), /** @type {LengthUnit} */ (value)) : option.textContent;
    }
    showAll();
  }

  // The query the core answers for the chosen reel, with the calculator's
  // ratio and diameter as typed; casts in the display unit.
  /**
   * @param {import("./kit_records.js").Calibration[]} casts
   * @param {LengthUnit} unit
   */
  function spoolQuery(casts, unit) {
    const format = context.numberFormat();
    const reel = chosenReel();
    const spacing = stickSpacing();
    /** @param {string} stored */
    const typed = (stored) => typedNumber(stored, format);
    return {
      ratio: fields.ratioField.value,
      diameter: fields.diameterField.value,
      fillGap: reel ? typed(reel.fillGap) : "",
      core: reel ? typed(reel.core) : "",
      capacity: reel ? typed(reel.capacity) : "",
      casts: casts.map((cast) => `${typed(cast.turns)}:${typed(lengthIn(
        metresOf(cast.length, cast.unit, Number(cast.stickSpacing) || spacing), unit, spacing))}`),
      unit,
      stickSpacing: `${typed(String(spacing))}m`,
    };
  }
  const calibrationsOf = (/** @type {string} */ reelId) => data.calibrations.filter((cast) => cast.reel === reelId)
    .sort((a, b) => a.time.localeCompare(b.time));

  /** @returns {SpoolOutcome} */
  function estimateNow() {
    const format = context.numberFormat();
    const reel = chosenReel();
    return brixo.spoolEstimate({ turns: fields.turnsField.value, ...spoolQuery(reel ? calibrationsOf(reel.id) : [],
      settings.unit) }, format.decimal, format.group);
  }

  function showEstimate() {
    const reel = chosenReel();
    if (!reel || fields.resultField.value === "0") {
      estimate.hidden = true;
      return;
    }
    const outcome = estimateNow();
    const count = calibrationsOf(reel.id).length;
    estimate.hidden = false;
    estimate.textContent = outcome.ok
      ? t(count > 1 ? "calibrated" : count === 1 ? "calibratedOnce" : "fullSpool", { value: outcome.value, band: outcome.band,
        unit: unitName(lang(), settings.unit), count })
      : problemText(lang(), outcome.problem, outcome.text);
  }

  function showReels() {
    reelSelect.replaceChildren(h("option", { value: "" }, [t("noReel")]),
      ...data.reels.map((reel) => h("option", { value: reel.id }, [reel.name])));
    reelSelect.value = chosenReel() ? settings.reel : "";
    const reel = chosenReel();
    const format = context.numberFormat();
    for (const [field, input] of Object.entries(reelInputs)) {
      const stored = reel ? reel[/** @type {keyof Reel} */ (field)] : "";
      input.value = field === "name" ? stored : typedNumber(stored, format);
    }
  }

  function showCalibrations() {
    const reel = chosenReel();
    const format = context.numberFormat();
    calibrationList.replaceChildren(...(reel ? calibrationsOf(reel.id) : []).map((cast) => {
      const remove = button(`KitRemove-${cast.id}`);
      remove.textContent = t("remove");
      const text = t("turnsAndLength", { turns: typedNumber(cast.turns, format),
        length: typedNumber(cast.length, format), unit: unitName(lang(), cast.unit) });
      remove.setAttribute("aria-label", `${t("remove")}: ${text}`);
      remove.addEventListener("click", () => removeRecord("calibrations", cast.id));
      return h("li", {}, [h("span", {}, [text]), remove]);
    }));
  }

  function showSpots() {
    const format = context.numberFormat();
    spotList.replaceChildren(...[...data.spots].sort((a, b) => a.name.localeCompare(b.name)).map((spot) => {
      const text = `${spot.name} · ${typedNumber(spot.length, format)} ${unitName(lang(), spot.unit)}` +
        (spot.notes ? ` · ${spot.notes}` : "");
      const open = button(`KitOpen-${spot.id}`);
      const remove = button(`KitDelete-${spot.id}`);
      open.textContent = t("open");
      remove.textContent = t("delete");
      open.setAttribute("aria-label", `${t("open")}: ${spot.name}`);
      remove.setAttribute("aria-label", `${t("delete")}: ${spot.name}`);
      open.addEventListener("click", () => {
        spotName.value = spot.name;
        spotDistance.value = typedNumber(spot.length, format);
        spotUnit.value = spot.unit;
        spotNotes.value = spot.notes;
        if (spot.reel && data.reels.some((reel) => reel.id === spot.reel))
          chooseReel(spot.reel);
        showTurnsFor();
        spotDistance.focus();
      });
      remove.addEventListener("click", () => removeRecord("spots", spot.id));
      return h("li", {}, [h("span", {}, [text]), open, remove]);
    }));
  }

  function showTurnsFor() {
    const format = context.numberFormat();
    if (spotDistance.value.trim() === "") {
      turnsFor.textContent = "";
      return;
    }
    const reel = chosenReel();
    const unit = /** @type {LengthUnit} */ (spotUnit.value);
    const outcome = brixo.spoolTurnsFor({ distance: spotDistance.value,
      ...spoolQuery(reel ? calibrationsOf(reel.id) : [], unit) }, format.decimal, format.group);
    const distance = storedNumber(spotDistance.value, format);
    turnsFor.textContent = outcome.ok && distance !== null
      ? t("turnsFor", { turns: outcome.value,
        wraps: oneDecimal(metresOf(distance, unit, stickSpacing()) / stickSpacing(), locale()) })
      : outcome.ok ? "" : problemText(lang(), outcome.problem, outcome.text);
  }

  function showCasts() {
    const format = context.numberFormat();
    const names = new Map(data.reels.map((reel) => [reel.id, reel.name]));
    const casts = [...data.casts].sort((a, b) => b.time.localeCompare(a.time));
    castList.replaceChildren(...casts.map((cast) => {
      const text = t("castEntry", { time: new Date(cast.time).toLocaleString(locale()),
        reel: names.get(cast.reel) || t("noReel"), turns: typedNumber(cast.turns, format),
        design: typedNumber(cast.design, format),
        estimate: cast.estimate ? `≈ ${typedNumber(cast.estimate, format)} ${unitName(lang(), cast.unit)}` : "—" });
      const remove = button(`KitDelete-${cast.id}`);
      remove.textContent = t("delete");
      remove.setAttribute("aria-label", `${t("delete")}: ${text}`);
      remove.addEventListener("click", () => removeRecord("casts", cast.id));
      return h("li", {}, [h("span", {}, [text]), remove]);
    }));
    // This outing: the casts of the last twelve hours, in the chosen unit.
    const since = Date.now() - 12 * 3600 * 1000;
    const lengths = data.casts.filter((cast) => Date.parse(cast.time) >= since && cast.estimate !== "")
      .map((cast) => metresOf(cast.estimate, cast.unit, stickSpacing()) / metresPer[settings.unit]);
    outing.textContent = lengths.length === 0 ? "" : t("outing", {
      best: oneDecimal(Math.max(...lengths), locale()),
      average: oneDecimal(lengths.reduce((sum, length) => sum + length, 0) / lengths.length, locale()),
      unit: unitName(lang(), settings.unit) });
  }

  function showAll() {
    unitChoice.value = settings.unit;
    spacingInput.value = typedNumber(settings.spacing, context.numberFormat());
    spacingUnit.value = settings.spacingUnit;
    showReels();
    showCalibrations();
    showSpots();
    showCasts();
    showTurnsFor();
    showEstimate();
  }

  /** @param {string} id */
  function chooseReel(id) {
    settings.reel = id;
    saveSettings();
    const reel = chosenReel();
    if (reel) {
      const format = context.numberFormat();
      fields.ratioField.value = typedNumber(reel.ratio, format);
      fields.diameterField.value = typedNumber(reel.diameter, format);
    }
    showAll();
  }

  /**
   * @param {import("./kit_records.js").RecordKind} kind
   * @param {{ id: string } & Record<string, string>} record
   */
  async function keep(kind, record) {
    await store.put(kind, record);
    data = await store.readAll();
  }
  /**
   * @param {import("./kit_records.js").RecordKind} kind
   * @param {string} id
   */
  async function removeRecord(kind, id) {
    await store.remove(kind, id);
    if (kind === "reels")
      await store.removeAll("calibrations", calibrationsOf(id).map((cast) => cast.id));
    data = await store.readAll();
    showAll();
    if (kind === "calibrations" && !estimate.hidden)
      context.announce(estimate.textContent || "");
  }
  /** @param {string} message */
  const refuse = (message) => {
    context.announce(message);
    context.reportError(message);
  };
  /** @param {string} text */
  const announceIn = (text) => context.announce(text);

  /** @param {() => Promise<void>} action */
  const guarded = (action) => () => {
    action().catch((error) => console.warn("Brixo's kit:", error));
  };

  reelSelect.addEventListener("change", () => chooseReel(reelSelect.value));
  byKitId("KitSaveReel").addEventListener("click", guarded(async () => {
    const format = context.numberFormat();
    const name = reelInputs.name.value.trim();
    if (!name)
      return refuse(t("needsName"));
    /** @type {Record<string, string>} */
    const numbers = {};
    for (const field of ["ratio", "diameter", "fillGap", "core", "capacity"]) {
      const typed = reelInputs[/** @type {keyof typeof reelInputs} */ (field)].value.trim();
      const stored = typed === "" && !["ratio", "diameter"].includes(field) ? "" : storedNumber(typed, format);
      if (stored === null)
        return refuse(problemText(lang(), "NotANumber", ""));
      numbers[field] = stored;
    }
    // The core checks the reel as the estimate will read it.
    const check = brixo.spoolEstimate({ turns: "0", ratio: typedNumber(numbers.ratio, format),
      diameter: typedNumber(numbers.diameter, format), fillGap: typedNumber(numbers.fillGap, format),
      core: typedNumber(numbers.core, format), capacity: typedNumber(numbers.capacity, format),
      stickSpacing: "2m" }, format.decimal, format.group);
    if (!check.ok)
      return refuse(problemText(lang(), check.problem, check.text));
    const id = chosenReel()?.id || crypto.randomUUID();
    await keep("reels", { id, name, ratio: numbers.ratio, diameter: numbers.diameter, fillGap: numbers.fillGap,
      core: numbers.core, capacity: numbers.capacity });
    chooseReel(id);
    announceIn(name);
  }));
  byKitId("KitDeleteReel").addEventListener("click", guarded(async () => {
    const reel = chosenReel();
    if (reel) {
      await removeRecord("reels", reel.id);
      chooseReel("");
    }
  }));
  byKitId("KitAddCast").addEventListener("click", guarded(async () => {
    const format = context.numberFormat();
    const reel = chosenReel();
    if (!reel)
      return refuse(t("needsReel"));
    const turns = storedNumber(fields.turnsField.value, format);
    const length = storedNumber(castLength.value, format);
    if (turns === null || length === null)
      return refuse(problemText(lang(), "NotANumber", ""));
    const unit = /** @type {LengthUnit} */ (castUnit.value);
    const cast = { id: crypto.randomUUID(), reel: reel.id, time: new Date().toISOString(), turns, length, unit,
      stickSpacing: unit === "wraps" ? String(stickSpacing()) : "" };
    // The core refuses an impossible or contradicting cast before anything is kept.
    const check = brixo.spoolEstimate({ turns: fields.turnsField.value,
      ...spoolQuery([...calibrationsOf(reel.id), cast], settings.unit) }, format.decimal, format.group);
    if (!check.ok)
      return refuse(problemText(lang(), check.problem, check.text));
    await keep("calibrations", cast);
    castLength.value = "";
    showAll();
    announceIn(estimate.textContent || "");
  }));
  spotDistance.addEventListener("input", showTurnsFor);
  spotUnit.addEventListener("change", showTurnsFor);
  byKitId("KitSaveSpot").addEventListener("click", guarded(async () => {
    const format = context.numberFormat();
    const name = spotName.value.trim();
    const length = storedNumber(spotDistance.value, format);
    if (!name)
      return refuse(t("needsName"));
    if (length === null)
      return refuse(problemText(lang(), "NotANumber", ""));
    const unit = /** @type {LengthUnit} */ (spotUnit.value);
    const existing = data.spots.find((spot) => spot.name === name);
    await keep("spots", { id: existing?.id || crypto.randomUUID(), name, length, unit,
      stickSpacing: unit === "wraps" ? String(stickSpacing()) : "", reel: chosenReel()?.id || "",
      notes: spotNotes.value });
    showAll();
    announceIn(turnsFor.textContent || name);
  }));
  byKitId("KitKeepCast").addEventListener("click", guarded(async () => {
    const format = context.numberFormat();
    const turns = storedNumber(fields.turnsField.value, format);
    const design = storedNumber(fields.resultField.value, format);
    if (turns === null || design === null || fields.resultField.value === "0")
      return refuse(problemText(lang(), "NotANumber", ""));
    const outcome = chosenReel() ? estimateNow() : null;
    const figure = outcome?.ok ? storedNumber(outcome.value, format) : null;
    await keep("casts", { id: crypto.randomUUID(), time: new Date().toISOString(), reel: chosenReel()?.id || "",
      turns, design, estimate: figure ?? "", unit: settings.unit });
    showAll();
    announceIn(outing.textContent || "");
  }));
  unitChoice.addEventListener("change", () => {
    settings.unit = unitChoice.value === "yd" || unitChoice.value === "ft" ? unitChoice.value : "m";
    saveSettings();
    showAll();
  });
  const takeSpacing = () => {
    const spacing = storedNumber(spacingInput.value, context.numberFormat());
    if (spacing === null || Number(spacing) <= 0)
      return refuse(problemText(lang(), "OutOfRange", ""));
    settings.spacing = spacing;
    settings.spacingUnit = spacingUnit.value === "m" ? "m" : "ft";
    saveSettings();
    showAll();
  };
  spacingInput.addEventListener("change", takeSpacing);
  spacingUnit.addEventListener("change", takeSpacing);

  byKitId("KitExport").addEventListener("click", () => {
    const file = new Blob([kitDataToCsv(data)], { type: "text/csv;charset=utf-8" });
    const link = h("a", { href: URL.createObjectURL(file), download: `brixo-kit-${new Date().toISOString().slice(0, 10)}.csv` });
    link.click();
    // The browser reads the file after the click returns.
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  });
  importInput.addEventListener("change", guarded(async () => {
    const file = importInput.files?.[0];
    if (!file)
      return;
    importInput.value = "";
    const plan = planImport(await file.text(), data);
    if (plan.refused.length === 0)
      await store.addAll(plan.toAdd);
    data = await store.readAll();
    showAll();
    const summary = t("imported", { added: recordCount(plan.toAdd), had: plan.alreadyHad, refused: plan.refused.length });
    importReport.replaceChildren(h("p", {}, [summary]),
      ...(plan.refused.length > 0 ? [h("p", {}, [t("nothingImported")]),
        h("ul", {}, plan.refused.map((refusal) =>
          h("li", {}, [t("refusedLine", { line: refusal.line, reason: refusalText(lang(), refusal) })])))] : []));
  }));

  const firstFocus = () => /** @type {HTMLElement} */ (reelSelect);
  showTexts();
  return {
    open() {
      showAll();
      context.showModal(dialog, firstFocus());
    },
    showTexts,
    showEstimate,
    /** The kit's data, for a test of the page. */
    data: () => data ?? emptyKitData(),
  };
}
