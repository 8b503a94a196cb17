// The WebAssembly engine, as the page loads it, against the native one, byte for byte: the engine
// tests' example questions, 10,000 random byte questions and 1,000 random Unicode texts, each with
// the reference off and on, and a 10 MB question as bytes and as text. Both engines answer the
// same batch (the format ostrevan-native-answers reads) and the answers must be identical. Texts go
// through the page's own module; exact bytes, which the page never asks, through the tests' module
// built beside it. The page's module answers in each language as the native command does, and
// chooses languages by the same rule; and it exports only what the page's script calls. The engine
// and the script are the ones inside the page's HTML.
//
//   node compare-engines.mjs PAGE-DIRECTORY OSTREVAN-NATIVE-ANSWERS [SEED]

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { loadTestOracle } from './test-oracle.mjs';

const [pageDirectory, nativeAnswers, seedArgument] = process.argv.slice(2);
const seed = Number(seedArgument ?? Date.now() % 2 ** 32);
console.log(`seed ${seed}`);

// mulberry32: small, fast and the same everywhere, so a failing seed can be replayed.
function randomGenerator(state) {
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
}
const random = randomGenerator(seed);
const below = (n) => Math.floor(random() * n);

// Code units chosen to reach every branch of the romanization, the code page and the line-break
// rules: letters of every script, Han and Hangul among them, fullwidth ASCII and their neighbours.
function randomUnit() {
  switch (below(12)) {
    case 0: return below(0x80);
    case 1: return [0x0d, 0x0a, 0x2028, 0x2029][below(4)];
    case 2: return 0x80 + below(0x80); // C1 controls and Latin-1
    case 3: return [0x20ac, 0x201c, 0x2122, 0x0152, 0x0178, 0x00a0][below(6)]; // in Windows-1252
    case 4: return 0x100 + below(0xd800 - 0x100);
    case 5: return 0xd800 + below(0x800); // surrogates, paired or not
    case 6: return 0xe000 + below(0x2000);
    case 7: return [0x3400 + below(0x19c0), 0x4e00 + below(0x5200), 0xf900 + below(0x200), 0x3005][below(4)]; // Han
    case 8: return [0xac00 + below(11172), 0x3131 + below(0x5e), 0xffa0 + below(0x40)][below(3)]; // Hangul
    case 9: return 0xff00 + below(0x100); // fullwidth and half-width forms
    case 10: return [0x370 + below(0x290), 0x590 + below(0x200), 0x900 + below(0x600), 0xe00 + below(0x100), 0x3040 + below(0xc0)][below(5)];
    default: return 0x20 + below(0x5f);
  }
}

function randomText(length) {
  const units = new Uint16Array(length);
  for (let i = 0; i < length; ++i) {
    // Half the surrogates get a proper partner, so both pairs and lone halves occur.
    units[i] = randomUnit();
    if (units[i] >= 0xd800 && units[i] < 0xdc00 && i + 1 < length && random() < 0.5)
      units[++i] = 0xdc00 + below(0x400);
    // Han beyond the Basic Multilingual Plane, U+20000 to U+323AF, most of it with a reading.
    if (i + 1 < length && below(16) === 0) {
      const c = 0x20000 + below(0x123b0) - 0x10000;
      units[i] = 0xd800 + (c >> 10);
      units[++i] = 0xdc00 + (c & 0x3ff);
    }
  }
  return units;
}

function randomBytes(length) {
  const bytes = new Uint8Array(length);
  for (let i = 0; i < length; ++i) bytes[i] = below(256);
  return bytes;
}

// Batch records, as ostrevan-native-answers reads them.
function record(kind, reference, payload, length) {
  const header = Buffer.alloc(6);
  header[0] = kind;
  header[1] = reference ? 1 : 0;
  header.writeUInt32LE(length, 2);
  return [header, Buffer.from(payload.buffer, payload.byteOffset, payload.byteLength)];
}

function parseBatch(batch) {
  const questions = [];
  for (let at = 0; at < batch.length; ) {
    const kind = batch[at];
    const reference = batch[at + 1] === 1;
    const length = batch.readUInt32LE(at + 2);
    at += 6;
    const size = kind === 1 ? 2 * length : length;
    const payload = batch.subarray(at, at + size);
    at += size;
    questions.push({ kind, reference, payload });
  }
  return questions;
}

function parseAnswers(answers) {
  const list = [];
  for (let at = 0; at < answers.length; ) {
    const length = answers.readUInt32LE(at);
    list.push(answers.subarray(at + 4, at + 4 + length));
    at += 4 + length;
  }
  return list;
}

// The engine and the script as the page carries them, inside its HTML; oracle.js is one of the
// parts the build put in, kept beside the page.
const html = readFileSync(path.resolve(pageDirectory, 'index.html'), 'utf8');
const wasmBytes = new Uint8Array(
  Buffer.from(/<script type="application\/octet-stream" id="engine-wasm">([^<]*)<\/script>/.exec(html)[1], 'base64'),
);
const pageScript = /<script type="module"[^>]*>([^]*?)<\/script>/.exec(html)[1];
const oracleModule = await import(pathToFileURL(path.resolve(pageDirectory, '..', 'web-parts', 'oracle.js')));
let fetched = 0;
const readHanReadings = async () => new Uint8Array(await readFile(path.resolve(pageDirectory, 'han-readings.bin')));
const oracle = await oracleModule.loadOracle({
  wasm: wasmBytes,
  // The page fetches the Han readings beside it; here they are read from the same place.
  async fetchHanReadings() {
    ++fetched;
    return readHanReadings();
  },
});

const testOracle = await loadTestOracle(path.resolve(pageDirectory, '..', 'bin'));

async function wasmAnswer({ kind, reference, payload }) {
  if (kind === 0) return testOracle.consultBytes(new Uint8Array(payload), reference);
  const units = new Uint16Array(payload.length / 2);
  for (let i = 0; i < units.length; ++i) units[i] = payload.readUInt16LE(2 * i);
  return oracle.consultText(decodeUnits(units), reference);
}

function decodeUnits(units) {
  let text = '';
  for (let at = 0; at < units.length; at += 8192)
    text += String.fromCharCode(...units.subarray(at, at + 8192));
  return text;
}

async function compare(name, batch) {
  const native = parseAnswers(
    execFileSync(nativeAnswers, [], { input: batch, maxBuffer: 1 << 30 }),
  );
  const questions = parseBatch(batch);
  assert.equal(native.length, questions.length, `${name}: the native engine answered every question`);
  let differing = 0;
  let first = -1;
  for (const [i, question] of questions.entries()) {
    const answer = await wasmAnswer(question);
    if (Buffer.compare(Buffer.from(answer), native[i]) !== 0) {
      ++differing;
      if (first < 0) first = i;
    }
  }
  const where = first < 0 ? '' : `; the first is question ${first}: ${questions[first].payload.toString('hex').slice(0, 80)}`;
  assert.equal(differing, 0, `${name}: ${differing} of ${questions.length} answers differ${where}`);
  console.log(`${name}: ${questions.length} answers identical`);
}

test('the engine tests\' examples, in every script', async () => {
  const batch = execFileSync(nativeAnswers, ['--examples']);
  assert.ok(batch.length > 0);
  await compare('examples', batch);
  assert.equal(fetched, 1, 'the Han readings were fetched, once');
});

test('10,000 random byte questions, reference off and on', async () => {
  const parts = [];
  for (let i = 0; i < 10000; ++i) {
    const bytes = randomBytes(below(400));
    for (const reference of [false, true]) parts.push(...record(0, reference, bytes, bytes.length));
  }
  await compare('random bytes', Buffer.concat(parts));
});

test('1,000 random Unicode texts, reference off and on', async () => {
  const parts = [];
  for (let i = 0; i < 1000; ++i) {
    const units = randomText(below(2000));
    for (const reference of [false, true]) parts.push(...record(1, reference, units, units.length));
  }
  await compare('random texts', Buffer.concat(parts));
});

test('a 10 MB question, as bytes and as text', async () => {
  const size = 10 * 1024 * 1024;
  const bytes = randomBytes(size);
  const units = randomText(size / 2);
  await compare(
    '10 MB',
    Buffer.concat([...record(0, true, bytes, bytes.length), ...record(1, true, units, units.length)]),
  );
});

test('the page\'s module exports only what the page\'s scripts call', () => {
  // Besides the page's own functions, the module exports only its memory and C runtime.
  const module = new WebAssembly.Module(wasmBytes);
  const exported = WebAssembly.Module.exports(module).map((entry) => entry.name);
  const runtime = ['memory', '_initialize', '__indirect_function_table', '__errno_location', 'malloc',
    'stackSave', 'stackRestore', 'stackAlloc'];
  assert.deepEqual(exported.filter((name) => !name.startsWith('ostrevan_')).sort(), [...runtime].sort(), 'runtime');
  assert.ok(exported.includes('ostrevan_finish_text'), 'the page\'s functions keep their names');
  const own = exported.filter((name) => name.startsWith('ostrevan_'));
  assert.deepEqual(own.filter((name) => !pageScript.includes(`.${name}(`)), [], 'exported but never called');
});

// In every language the page can speak, the WebAssembly engine, given that language's file as the
// page fetches it, answers as ostrevan-consult --language does, character for character.
test('answers in every language as ostrevan-consult --language does', async () => {
  const consult = path.join(path.dirname(nativeAnswers), 'ostrevan-consult');
  const files = readdirSync(pageDirectory).filter((name) => /^words-[\w-]+\.json$/.test(name));
  assert.equal(files.length, 20, 'a file for each of the twenty languages');
  const questions = ['Hello world', 'b', 'line one\nline two', '\u041c\u043e\u0439 \u0433\u0435\u0440\u043e\u0439', '\u79c1\u306e\u7269\u8a9e'];
  for (const file of files) {
    const tag = /^words-([\w-]+)\.json$/.exec(file)[1];
    const speaker = await oracleModule.loadOracle({
      wasm: wasmBytes,
      fetchHanReadings: readHanReadings,
    });
    assert.ok(speaker.useWords(JSON.parse(readFileSync(path.join(pageDirectory, file), 'utf8'))), file);
    for (const question of questions) {
      for (const reference of [false, true]) {
        const options = [`--language=${tag}`, ...(reference ? ['-r'] : []), '--', question];
        const native = execFileSync(consult, options, { encoding: 'utf8' }).replace(/\n$/, '');
        const shown = (await speaker.answer(question, reference)).replaceAll('\r\n', '\n');
        assert.equal(shown, native, `${tag}: ${JSON.stringify(question)}`);
      }
    }
  }
});

test('chooses the language by the rule every program follows', () => {
  const cases = [
    [['pt-PT'], 'pt-BR'],
    [['zh-HK'], 'zh-TW'],
    [['zh'], 'zh-CN'],
    [['xx', 'ko-KR', 'de'], 'ko'],
    [['en-US', 'ja'], 'en'],
    [['de_DE.UTF-8@euro'], 'de'],
    [['klingon'], 'en'],
    [[], 'en'],
  ];
  for (const [preferences, tag] of cases) assert.equal(oracle.chooseLanguage(preferences), tag, preferences.join(', '));
});
