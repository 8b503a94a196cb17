// The oracle's engine and the window's shared rules, from the WebAssembly module. Text goes in as
// its UTF-16 code units, a piece at a time; answers come back as the engine's bytes, UTF-8 (English
// ones hold only ASCII). The engine answers in English until it is given another language's words.
// A question that holds a Han character needs the Han readings, fetched beside this file the first
// time one does (options.fetchHanReadings can fetch them otherwise, as the tests under node do).
// Nothing here knows about the page.
//
// The module is a standalone one: it asks its host only to be told when its memory grows and to
// stop when it cannot go on, so these few lines load it and no generated glue is needed.

// The module's exports, its static constructors run. `source` is the module's bytes, compiled at
// once where the browser allows it, or a response that brings them, compiled as they arrive.
async function instantiate(source) {
  const imports = {
    // The views onto its memory are made again whenever the memory has grown (see loadOracle).
    env: { emscripten_notify_memory_growth() {} },
    wasi_snapshot_preview1: {
      proc_exit(code) {
        throw new Error(`the engine stopped (${code})`);
      },
    },
  };
  let instance;
  if (!(source instanceof Uint8Array)) {
    ({ instance } = await WebAssembly.instantiateStreaming(source, imports));
  } else {
    try {
      instance = new WebAssembly.Instance(new WebAssembly.Module(source), imports);
    } catch (error) {
      // Some browsers compile only small modules on the page's own thread.
      if (!(error instanceof RangeError)) throw error;
      ({ instance } = await WebAssembly.instantiate(source, imports));
    }
  }
  instance.exports._initialize();
  return instance.exports;
}

export const Commands = ['consult', 'clear', 'velmarch'];

export async function loadOracle(options = {}) {
  // options.wasm: the module's bytes, when the caller has them already.
  const wasm = await instantiate(options.wasm ?? fetch(new URL('engine.wasm', import.meta.url)));
  // A view onto the module's memory, made again once growth has replaced its buffer.
  const view = (Type) => {
    let made = new Type(wasm.memory.buffer);
    return () => (made.buffer === wasm.memory.buffer ? made : (made = new Type(wasm.memory.buffer)));
  };
  const bytes = view(Uint8Array);
  const units = view(Uint16Array);
  const ints = view(Int32Array);
  const capacity = wasm.ostrevan_piece_capacity();
  const utf8 = new TextDecoder();
  const encoder = new TextEncoder();
  const fetchHanReadings =
    options.fetchHanReadings ??
    (async () => {
      const response = await fetch(new URL('han-readings.bin', import.meta.url));
      if (!response.ok) throw new Error(`the Han readings: ${response.status}`);
      return new Uint8Array(await response.arrayBuffer());
    });
  let hanReadings = null; // the promise of their arrival in the engine

  function addHanReadings() {
    if (!hanReadings) {
      hanReadings = fetchHanReadings().then((table) => {
        bytes().set(table, wasm.ostrevan_input(table.length));
        if (wasm.ostrevan_add_han_readings() !== 1) throw new Error('the Han readings are not a table');
      });
      // A failed fetch may be tried again by the next consultation.
      hanReadings.catch(() => {
        hanReadings = null;
      });
    }
    return hanReadings;
  }

  // Hands the module the strings, UTF-8 with NUL between them.
  function input(strings) {
    const encoded = encoder.encode(strings.join('\0'));
    bytes().set(encoded, wasm.ostrevan_input(encoded.length));
  }

  function answerBytes(start) {
    return bytes().slice(start, start + wasm.ostrevan_answer_size());
  }

  function numbers(count) {
    const at = wasm.ostrevan_numbers() >> 2;
    return Array.from(ints().subarray(at, at + count));
  }

  // Feeds the whole text; true when it needs the Han readings the engine lacks.
  function feedText(text) {
    wasm.ostrevan_begin_text();
    const piece = wasm.ostrevan_text_piece() >> 1;
    for (let start = 0; start < text.length; start += capacity) {
      const end = Math.min(text.length, start + capacity);
      const into = units();
      for (let i = start; i < end; ++i) into[piece + i - start] = text.charCodeAt(i);
      wasm.ostrevan_feed_text(end - start);
    }
    return wasm.ostrevan_needs_han_readings() === 1;
  }

  // The answer to a text, as the engine's bytes with CR LF line breaks. It waits for the Han
  // readings if the text needs them, and the text is fed again once they are there; it rejects,
  // never answering wrongly, when they cannot be fetched.
  async function consultText(text, reference) {
    if (feedText(text)) {
      await addHanReadings();
      if (feedText(text)) throw new Error('the Han readings did not arrive');
    }
    return answerBytes(wasm.ostrevan_finish_text(reference ? 1 : 0));
  }

  return {
    consultText,
    // The answer to a text, as the text a field shows.
    answer: async (text, reference) => utf8.decode(await consultText(text, reference)),

    // The tag of the first of the writer's preferences Ostrevan speaks ("pt-PT" gives "pt-BR"),
    // or "en", by the rule of every program.
    chooseLanguage(preferences) {
      input(preferences);
      return utf8.decode(answerBytes(wasm.ostrevan_choose_language()));
    },
    // Answers from now on in these words: { declarations, header, reference }, as a language's
    // file holds them. False if they are not of that shape.
    useWords(words) {
      input([...words.declarations, words.header, words.reference]);
      return wasm.ostrevan_set_words() === 1;
    },

    // The keys from now on are the ones these captions mark, [Consult's, Erase's, the check
    // box's], as the page shows them. False if there are not three.
    useCaptions(captions) {
      if (captions.length !== 3) return false;
      const encoded = encoder.encode(captions.join('\0'));
      bytes().set(encoded, wasm.ostrevan_captions_input(encoded.length));
      return wasm.ostrevan_use_captions() === 1;
    },

    // The window's shared behaviour: each takes what the page holds, [hasQuestion,
    // commandsEnabled, focus], and gives the actions packed as BehaviourExports.cpp says.
    // `mirrored`: the page runs right to left, so Left steps forward through the commands.
    // `letter`: the code point of the character the key types, for a letter.
    keyPressed: (state, mirrored, key, letter, modifiers) =>
      wasm.ostrevan_key_pressed(...state, mirrored ? 1 : 0, key, letter, modifiers),
    commandClicked: (state, command) => wasm.ostrevan_command_clicked(...state, command),
    idle: (state) => wasm.ostrevan_idle(...state),
    opened: () => wasm.ostrevan_opened(),

    formattingRect(width, height, scrollBarWidth) {
      wasm.ostrevan_formatting_rect(width, height, scrollBarWidth);
      const [left, top, right, bottom] = numbers(4);
      return { left, top, right, bottom };
    },
  };
}
