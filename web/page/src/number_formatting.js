// The number format (number_format.js) is worked out in a worker while the
// page starts; a Result pressed before it answers works it out here.

/** @type {NumberFormat | null} */
let numberFormat = null;

/** @returns {NumberFormat} */
export const currentNumberFormat = () => (numberFormat ??= numberFormatOf(navigator.language));

export function startNumberFormat() {
  const inPage = () => (window.requestIdleCallback || setTimeout)(currentNumberFormat);
  try {
    const worker = new Worker("number_format.js");
    worker.addEventListener("message", (event) => {
      numberFormat ??= event.data;
      worker.terminate();
    });
    worker.addEventListener("error", inPage);
    worker.postMessage(navigator.language);
  } catch {
    inPage();
  }
}
