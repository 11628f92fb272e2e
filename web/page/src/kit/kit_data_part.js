// The kit's data out to a CSV file and back in. An import adds what is new
// and only when no line is refused, in steps with its progress shown, and
// says what it did line by line, the first hundred refused lines listed. It
// compares the file with the device's records of the same ids only, so that
// a few seasons on the device are not read whole for it.
import { decodeKitFile, kitDataToCsv, parseKitCsvInSteps } from "./kit_csv.js";
import { button, buttonRow, h, replaceContent, section } from "./kit_elements.js";
import { planParsedImportInSteps, recordCount } from "./kit_import.js";
import { refusalText } from "./kit_texts.js";

/** @typedef {import("./kit_view.js").KitPart} KitPart */

// An import's report lists this many refused lines, and counts the rest.
const reportedLines = 100;

/**
 * @param {import("./kit_session.js").KitSession} session
 * @returns {KitPart}
 */
export function dataPart(session) {
  const exportButton = button("KitExport");
  const importInput = h("input", { type: "file", accept: ".csv,text/csv", class: "visually-hidden", id: "KitImportFile" });
  const importReport = h("div", { id: "KitImportReport", role: "status" });
  const importProgress = h("progress", { id: "KitImportProgress", "aria-labelledby": "KitImportLabel" });
  importProgress.hidden = true;
  const sections = [section("KitData", "KitDataHeading", [
    buttonRow([exportButton, importInput, h("label", { for: "KitImportFile", class: "button", id: "KitImportLabel" })]),
    importProgress, importReport])];

  exportButton.addEventListener("click", session.guarded(async () => {
    const file = new Blob([kitDataToCsv(await session.store.readAll())], { type: "text/csv;charset=utf-8" });
    const link = h("a", { href: URL.createObjectURL(file),
      download: `brixo-kit-${new Date().toISOString().slice(0, 10)}.csv` });
    link.click();
    // The browser reads the file after the click returns.
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }));

  /**
   * What the last import did, kept to be told again in another language.
   * @type {{ added: number, had: number, refused: import("./kit_csv.js").RefusedLine[] } | null}
   */
  let report = null;

  function showReport() {
    if (!report)
      return;
    const t = session.t.bind(session);
    const { added, had, refused } = report;
    /** @type {HTMLElement[]} */
    const lines = [h("p", {}, [t("imported", { added, had, refused: refused.length })])];
    if (refused.length > 0) {
      lines.push(h("p", {}, [t("nothingImported")]), h("ul", {}, refused.slice(0, reportedLines).map((refusal) =>
        h("li", {}, [t("refusedLine", { line: refusal.line, reason: refusalText(session.language, refusal) })]))));
    }
    if (refused.length > reportedLines)
      lines.push(h("p", {}, [t("moreRefused", { count: refused.length - reportedLines })]));
    replaceContent(importReport, lines);
  }

  importInput.addEventListener("change", session.guarded(async () => {
    const file = importInput.files?.[0];
    if (!file)
      return;
    importInput.value = "";
    const { text, badLines } = decodeKitFile(new Uint8Array(await file.arrayBuffer()));
    const parsed = await parseKitCsvInSteps(text, badLines);
    const plan = await planParsedImportInSteps(parsed, await session.store.readMatching(parsed.data));
    const all = recordCount(plan.toAdd);
    if (plan.refused.length === 0 && all > 0) {
      /** @param {number} done */
      const progress = (done) => {
        importProgress.max = all;
        importProgress.value = done;
        importReport.textContent = session.t("importing", { done, all });
      };
      progress(0);
      importProgress.hidden = false;
      try {
        await session.store.addInSteps(plan.toAdd, progress);
      } finally {
        importProgress.hidden = true;
      }
      session.tellOtherTabs();
    }
    await session.refresh();
    report = { added: all, had: plan.alreadyHad, refused: plan.refused };
    showReport();
  }));

  return { sections, captions: [["KitDataHeading", "data"], ["KitExport", "export"], ["KitImportLabel", "import"]],
    labels: [], draws: [], show: showReport };
}
