// The tests' own WebAssembly module (TestExports.cpp), which the page never loads: answers to exact
// bytes, and the window's docked areas, command bounds and text margins, for checks run under node.

import { createRequire } from 'node:module';
import path from 'node:path';

// `binDirectory` is the build's bin/, where the module is built as one CommonJS file.
export async function loadTestOracle(binDirectory) {
  const require = createRequire(import.meta.url);
  const create = require(path.resolve(binDirectory, 'ostrevan-web-test-engine.js'));
  const wasm = await create();
  const capacity = wasm._ostrevan_test_piece_capacity();

  function numbers(count) {
    const at = wasm._ostrevan_test_numbers() >> 2;
    return Array.from(wasm.HEAP32.subarray(at, at + count));
  }

  return {
    // The answer to a question given as its exact bytes (a Uint8Array), as the engine's bytes.
    consultBytes(bytes, reference) {
      wasm._ostrevan_test_begin_bytes();
      const piece = wasm._ostrevan_test_byte_piece();
      for (let start = 0; start < bytes.length; start += capacity) {
        const end = Math.min(bytes.length, start + capacity);
        wasm.HEAPU8.set(bytes.subarray(start, end), piece);
        wasm._ostrevan_test_feed_bytes(end - start);
      }
      const start = wasm._ostrevan_test_finish_bytes(reference ? 1 : 0);
      return wasm.HEAPU8.slice(start, start + wasm._ostrevan_test_answer_size());
    },
    placeControls(width, height) {
      wasm._ostrevan_test_place_controls(width, height);
      const n = numbers(16);
      const rect = (at) => ({ left: n[at], top: n[at + 1], width: n[at + 2], height: n[at + 3] });
      return { panel1: rect(0), question: rect(4), panel2: rect(8), answer: rect(12) };
    },
    formattingRect(width, height, scrollBarWidth) {
      wasm._ostrevan_test_formatting_rect(width, height, scrollBarWidth);
      const [left, top, right, bottom] = numbers(4);
      return { left, top, right, bottom };
    },
    commandBounds(command) {
      wasm._ostrevan_test_command_bounds(command);
      const [left, top, width, height] = numbers(4);
      return { left, top, width, height };
    },
  };
}
