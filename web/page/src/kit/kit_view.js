// The angler's kit as a view of its own over the calculator, made of parts:
// reels and their calibration casts, spots, the casts log, units, and the
// data's export and import; and the line-level estimate under the design's
// result. Every number goes through the core in the page's format; every
// write that fails is reported.
import { castsPart } from "./kit_casts_part.js";
import { chartPart } from "./kit_chart.js";
import { dataPart } from "./kit_data_part.js";
import { h } from "./kit_elements.js";
import { estimateLine } from "./kit_estimate_line.js";
import { emptyKitData, lengthUnits, measuringMethods } from "./kit_records.js";
import { reelsPart } from "./kit_reels_part.js";
import { KitSession, writeFailureReport } from "./kit_session.js";
import { spotsPart } from "./kit_spots_part.js";
import { memoryKitStore } from "./kit_memory_store.js";
import { askForPersistentStorage, openKitStore } from "./kit_storage.js";
import { methodName, unitName } from "./kit_texts.js";
import { unitsPart } from "./kit_units_part.js";

/** @typedef {import("./kit_records.js").LengthUnit} LengthUnit */
/** @typedef {import("./kit_records.js").MeasuringMethod} MeasuringMethod */
/** @typedef {import("./kit_texts.js").TextKey} TextKey */

/**
 * One part of the view: its sections, the texts of their headings and
 * buttons and of their fields' labels, by element id, how it shows the
 * data, and the kinds of record it draws, which a write of one shows again.
 * @typedef {object} KitPart
 * @property {HTMLElement[]} sections
 * @property {[string, TextKey][]} captions
 * @property {[string, TextKey][]} labels
 * @property {() => void} show
 * @property {import("./kit_records.js").RecordKind[]} draws
 */

/**
 * Builds the kit once and returns what the page calls.
 * @param {import("./kit_session.js").KitContext} context
 */
export async function createKit(context) {
  const reportWriteFailure = writeFailureReport(context);
  // Without IndexedDB the kit opens for this visit only, and says so.
  let visitOnly = false;
  const store = await openKitStore(reportWriteFailure).catch((error) => {
    console.warn("Brixo's kit keeps its data for this visit only:", error);
    visitOnly = true;
    return memoryKitStore(reportWriteFailure);
  });
  if (!visitOnly)
    askForPersistentStorage(navigator.storage).catch((error) => console.warn("Brixo's kit storage may be cleared:", error));
  const session = new KitSession(context, store, await store.readGear());

  const estimate = estimateLine(session);
  const reels = reelsPart(session, estimate);
  const casts = castsPart(session);
  // The log's first page is read while the rest of the view is made, and
  // drawn before the kit is first shown, which then lays it out once.
  const firstCasts = casts.read().catch((error) => session.drawFailed(error));
  const parts = [reels, chartPart(session), spotsPart(session), casts, unitsPart(session), dataPart(session)];
  /** @type {Pick<KitPart, "show" | "draws">[]} */
  const drawn = [...parts, { show: () => estimate.show(), draws: ["reels", "calibrations"] }];

  // A deletion can be undone until the next one, or until the kit is closed.
  const undoText = h("span", { id: "KitUndoText" });
  const undoButton = h("button", { type: "button", id: "KitUndo" });
  const undoBar = h("div", { class: "kit-undo", role: "status" }, [undoText, undoButton]);
  undoBar.hidden = true;
  const visitOnlyNote = h("p", { id: "KitVisitOnly", class: "kit-note" });
  visitOnlyNote.hidden = !visitOnly;
  /** @type {import("./kit_storage.js").Change | null} */
  let undo = null;
  session.offerUndo = (change, text) => {
    undo = change;
    undoText.textContent = text;
    undoBar.hidden = false;
  };
  const dropUndo = () => {
    undo = null;
    undoBar.hidden = true;
  };
  undoButton.addEventListener("click", session.guarded(async () => {
    const change = undo;
    dropUndo();
    if (!change)
      return;
    await session.write(change, /** @type {import("./kit_records.js").RecordKind[]} */ (Object.keys(change.put ?? {})));
    session.announce(session.t("undone"));
  }));

  const title = h("h2", { id: "KitTitle" });
  const close = h("button", { type: "button", class: "close", "aria-label": "" }, ["×"]);
  const dialog = h("dialog", { class: "window kit-window", id: "KitWindow", "aria-labelledby": "KitTitle" },
                   [h("header", { class: "titlebar" }, [title, close]),
                    h("div", { class: "kit" }, [visitOnlyNote, undoBar, ...parts.flatMap((part) => part.sections)])]);
  document.body.append(dialog);
  close.addEventListener("click", () => dialog.close());
  dialog.addEventListener("close", dropUndo);

  /** @param {Pick<KitPart, "show">[]} shown */
  const showParts = (shown) => {
    for (const part of shown) {
      try {
        part.show();
      } catch (error) {
        session.drawFailed(error);
      }
    }
  };
  session.showAll = () => showParts(drawn);
  // A write shows again only the parts that draw what it changed.
  session.show = (kinds) => showParts(drawn.filter((part) => part.draws.some((kind) => kinds.includes(kind))));
  session.readCasts = casts.read;

  function showTexts() {
    const language = session.language;
    title.textContent = session.t("kitCommand");
    close.setAttribute("aria-label", context.brixo.pageTexts(language).close);
    undoButton.textContent = session.t("undo");
    visitOnlyNote.textContent = session.t("visitOnly");
    for (const part of parts) {
      for (const [id, key] of part.captions)
        /** @type {HTMLElement} */ (dialog.querySelector(`#${id}`)).textContent = session.t(key);
      for (const [id, key] of part.labels)
        /** @type {HTMLElement} */ (dialog.querySelector(`label[for=${id}]`)).textContent = session.t(key);
    }
    for (const option of dialog.querySelectorAll("option")) {
      const unit = /** @type {LengthUnit} */ (option.value);
      if (lengthUnits.includes(unit))
        option.textContent = unitName(language, unit);
      else if (/** @type {readonly string[]} */ (measuringMethods).includes(option.value))
        option.textContent = methodName(language, /** @type {MeasuringMethod} */ (option.value));
    }
    session.showAll();
  }

  await firstCasts;
  showTexts();
  return {
    open() {
      if (dialog.open)
        return;
      session.showAll();
      context.showModal(dialog, reels.firstFocus);
    },
    showTexts,
    showEstimate: () => estimate.show(),
    /**
     * The next visit: the chosen reel's ratio and diameter go into the
     * calculator, unless the angler has typed there already.
     */
    fillCalculator() {
      const { ratioField, diameterField } = session.fields;
      if (ratioField.value === "0" && diameterField.value === "0")
        session.fillCalculator();
      estimate.show();
    },
    /** The kit's data, for a test of the page. */
    data: () => session.data ?? emptyKitData(),
  };
}
