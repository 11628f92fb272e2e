"use strict";
// The page's handlers, named as the desktop's. The calculation, the language
// writes, the help text and the credits come from the WebAssembly module built
// from the desktop's code.

const byId = (id) => document.getElementById(id);

// The browser's decimal and group separators, as the desktop takes its locale's.
function numberFormatOf(locale) {
  const parts = new Intl.NumberFormat(locale, { useGrouping: true }).formatToParts(1234567.5);
  const part = (type, fallback) => (parts.find((p) => p.type === type) || { value: fallback }).value;
  return { decimal: part("decimal", "."), group: part("group", "") };
}

// Where each write of a language command lands on the page.
const captionTargets = {
  Form1: ["Form1Title"],
  Form2: ["Form2Title"],
  Form3: ["Form3Title"],
  GroupBox1: ["GroupBox1Caption"],
  GroupBox3: ["GroupBox3Caption"],
};

// A page is closed by its browser: there is no Exit command to caption.
const notOnThePage = new Set(["Salir1"]);

function setCaption(name, text) {
  if (notOnThePage.has(name))
    return;
  for (const id of captionTargets[name] || [name])
    byId(id).textContent = text;
  if (name === "Form1")
    document.title = text;
}

function closeMenus() {
  for (const menu of document.querySelectorAll(".submenu[open]"))
    menu.open = false;
}

function showModal(dialog, focus) {
  closeMenus();
  dialog.showModal();
  if (focus)
    focus.focus();
}

function ReportError(message) {
  byId("ErrorReportMessage").textContent = message;
  showModal(byId("ErrorReport"), byId("ErrorReportOk"));
}

function start(brixo) {
  const format = numberFormatOf(navigator.language);
  const fields = ["Edit1", "Edit2", "Edit3", "Edit4"].map(byId);
  const [Edit1, Edit2, Edit3, Edit4] = fields;
  const help = byId("Form2Memo1");
  const credits = byId("Form3Memo1");
  help.value = brixo.helpText();
  // The first showing starts at the top, the caret before the first heading.
  help.setSelectionRange(0, 0);
  credits.value = brixo.creditsText();

  function Nuevo1Click() {
    for (const field of fields)
      field.value = "0";
    closeMenus();
  }
  function Button2Click() {
    const outcome = brixo.calculateMeters(Edit1.value, Edit2.value, Edit3.value, format.decimal, format.group);
    if (outcome.ok)
      Edit4.value = outcome.text;
    else
      ReportError(outcome.text);
  }
  function ApplyCaptionSet(item) {
    for (const write of brixo.captionWrites(Number(item.dataset.language)))
      setCaption(write.name, write.text);
    document.documentElement.lang = item.lang;
    closeMenus();
  }
  function SobreBrixo1Click() {
    showModal(byId("Form2"), help);
  }
  function Acercade1Click() {
    showModal(byId("Form3"), credits);
    credits.setSelectionRange(credits.value.length, credits.value.length);
  }

  byId("Nuevo1").addEventListener("click", Nuevo1Click);
  byId("Button2").addEventListener("click", Button2Click);
  for (const item of document.querySelectorAll("[data-language]"))
    item.addEventListener("click", () => ApplyCaptionSet(item));
  byId("SobreBrixo1").addEventListener("click", SobreBrixo1Click);
  byId("Acercade1").addEventListener("click", Acercade1Click);
  // One submenu open at a time; a click elsewhere closes them, as a menu does.
  for (const menu of document.querySelectorAll(".submenu")) {
    menu.addEventListener("toggle", () => {
      if (menu.open)
        for (const other of document.querySelectorAll(".submenu[open]"))
          if (other !== menu)
            other.open = false;
    });
  }
  document.addEventListener("click", (event) => {
    if (!event.target.closest(".submenu"))
      closeMenus();
  });
  byId("Button2").disabled = false;
  Edit1.focus();
  Edit1.select();
  document.documentElement.dataset.ready = "true";
}

createBrixo().then(start, (error) => {
  ReportError(String(error));
});

// Offline use is a bonus: the page works without it, so a refusal is only logged.
if ("serviceWorker" in navigator && location.protocol !== "file:")
  navigator.serviceWorker.register("sw.js").catch((error) => console.warn("Brixo works online only:", error));
