// The oracle's engine and the window's shared rules, from the WebAssembly module. Text goes in as
// its UTF-16 code units, a piece at a time; answers come back as the engine's bytes, read in its
// code page (they hold only ASCII). A question in Chinese, Japanese or Korean needs a double-byte
// code-page table, fetched beside this file the first time one does (options.fetchCodePage can
// fetch it otherwise, as the tests under node do). Nothing here knows about the page.

import createEngine from './engine.js';

export const Commands = ['consult', 'clear', 'velmarch'];

export async function loadOracle(options = {}) {
  const wasm = await createEngine(options);
  const capacity = wasm._ostrevan_piece_capacity();
  const codePage = new TextDecoder('windows-1252');
  const fetchCodePage =
    options.fetchCodePage ??
    (async (number) => {
      const response = await fetch(new URL(`cp${number}.bin`, import.meta.url));
      if (!response.ok) throw new Error(`code page ${number}: ${response.status}`);
      return new Uint8Array(await response.arrayBuffer());
    });
  const tables = new Map(); // code page -> the promise of its table's arrival in the engine

  function addCodePage(number) {
    if (!tables.has(number)) {
      const arrival = fetchCodePage(number).then((bytes) => {
        wasm.HEAPU8.set(bytes, wasm._ostrevan_code_page_buffer(bytes.length));
        wasm._ostrevan_add_code_page(number);
      });
      // A failed fetch may be tried again by the next consultation.
      arrival.catch(() => tables.delete(number));
      tables.set(number, arrival);
    }
    return tables.get(number);
  }

  function answerBytes(start) {
    return wasm.HEAPU8.slice(start, start + wasm._ostrevan_answer_size());
  }

  function numbers(count) {
    const at = wasm._ostrevan_numbers() >> 2;
    return Array.from(wasm.HEAP32.subarray(at, at + count));
  }

  function feedText(text) {
    wasm._ostrevan_begin_text();
    const piece = wasm._ostrevan_text_piece() >> 1;
    for (let start = 0; start < text.length; start += capacity) {
      const end = Math.min(text.length, start + capacity);
      const units = wasm.HEAPU16;
      for (let i = start; i < end; ++i) units[piece + i - start] = text.charCodeAt(i);
      wasm._ostrevan_feed_text(end - start);
    }
    return numbers(wasm._ostrevan_missing_code_pages());
  }

  // The answer to a text, as the engine's bytes with CR LF line breaks. It waits for any table the
  // text needs, and the text is fed again once the table is there; it rejects, never answering
  // wrongly, when a table cannot be fetched.
  async function consultText(text, reference) {
    let missing = feedText(text);
    if (missing.length > 0) {
      await Promise.all(missing.map(addCodePage));
      missing = feedText(text);
      if (missing.length > 0) throw new Error(`code pages ${missing} did not arrive`);
    }
    return answerBytes(wasm._ostrevan_finish_text(reference ? 1 : 0));
  }

  return {
    consultText,
    // The answer to a text, as the text a field shows.
    answer: async (text, reference) => codePage.decode(await consultText(text, reference)),

    // The window's shared behaviour: each takes what the page holds, [hasQuestion,
    // commandsEnabled, focus, ticked], and gives the actions packed as BehaviourExports.cpp says.
    keyPressed: (state, key, letter, modifiers) =>
      wasm._ostrevan_key_pressed(...state, key, letter, modifiers),
    commandClicked: (state, command) => wasm._ostrevan_command_clicked(...state, command),
    idle: (state) => wasm._ostrevan_idle(...state),
    opened: () => wasm._ostrevan_opened(),

    formattingRect(width, height, scrollBarWidth) {
      wasm._ostrevan_formatting_rect(width, height, scrollBarWidth);
      const [left, top, right, bottom] = numbers(4);
      return { left, top, right, bottom };
    },
  };
}
