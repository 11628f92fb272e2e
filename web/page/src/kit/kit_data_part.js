// The kit's data out to a CSV file and back in. An import adds what is new
// and only when no line is refused, and says what it did line by line.
import { decodeKitFile, kitDataToCsv } from "./kit_csv.js";
import { button, buttonRow, h, section } from "./kit_elements.js";
import { planImport, recordCount } from "./kit_import.js";
import { refusalText } from "./kit_texts.js";

/** @typedef {import("./kit_view.js").KitPart} KitPart */

/**
 * @param {import("./kit_session.js").KitSession} session
 * @returns {KitPart}
 */
export function dataPart(session) {
  const exportButton = button("KitExport");
  const importInput = h("input", { type: "file", accept: ".csv,text/csv", class: "visually-hidden", id: "KitImportFile" });
  const importReport = h("div", { id: "KitImportReport", role: "status" });
  const sections = [section("KitData", "KitDataHeading", [
    buttonRow([exportButton, importInput, h("label", { for: "KitImportFile", class: "button", id: "KitImportLabel" })]),
    importReport])];

  exportButton.addEventListener("click", () => {
    const file = new Blob([kitDataToCsv(session.data)], { type: "text/csv;charset=utf-8" });
    const link = h("a", { href: URL.createObjectURL(file),
      download: `brixo-kit-${new Date().toISOString().slice(0, 10)}.csv` });
    link.click();
    // The browser reads the file after the click returns.
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  });

  importInput.addEventListener("change", session.guarded(async () => {
    const file = importInput.files?.[0];
    if (!file)
      return;
    importInput.value = "";
    const { text, badLines } = decodeKitFile(new Uint8Array(await file.arrayBuffer()));
    const plan = planImport(text, session.data, badLines);
    if (plan.refused.length === 0 && recordCount(plan.toAdd) > 0) {
      await session.store.addAll(plan.toAdd);
      session.tellOtherTabs();
    }
    session.data = await session.store.readAll();
    session.showAll();
    const t = session.t.bind(session);
    const summary = t("imported", { added: recordCount(plan.toAdd), had: plan.alreadyHad, refused: plan.refused.length });
    importReport.replaceChildren(h("p", {}, [summary]),
      ...(plan.refused.length > 0 ? [h("p", {}, [t("nothingImported")]),
        h("ul", {}, plan.refused.map((refusal) =>
          h("li", {}, [t("refusedLine", { line: refusal.line, reason: refusalText(session.language, refusal) })])))]
        : []));
  }));

  return { sections, captions: [["KitDataHeading", "data"], ["KitExport", "export"], ["KitImportLabel", "import"]],
    labels: [], show() {} };
}
