// The page's side of the window's shared behaviour: it tells the shared behaviour (in the
// WebAssembly module) what the page holds and which key, click or idle pass came, and carries out
// what it decides; the browser keeps Tab once a control has the focus, and what a focused control
// does with a key passed on to it. Consult puts the engine's answer into Answer (only when it
// differs), Erase empties Question in a way Ctrl+Z undoes, and the text margins follow the window's
// formula. On a phone the answer grows to fit its text and is brought into view. The service worker
// keeps the page's files for use offline. The engine loads while the page is laid out, and the
// controls are wired to it once it has.
//
// The page speaks the writer's language: the engine chooses it from `?lang=` in the address, then
// the browser's languages, by the rule every program follows. The page's own words in every
// language come inside it and are in place before the first paint; the declarations and answer
// texts of a language other than English are one file, fetched at once, which Consult waits for.
// On a touch screen (a coarse pointer) the welcome says "tap", and the style sheet hides the
// captions' accelerator marks. Where a writer is likely to ask in Chinese or Japanese, the service
// worker is asked, once the page is idle, to keep the Han readings for use offline.

import { Commands, loadOracle } from './oracle.js';

performance.mark('ostrevan-script'); // for the benchmark, as are the marks below

// The built page carries the engine inside it, as base64, so that it compiles at once with no
// file to wait for; the page's parts on their own fetch engine.wasm from beside them.
function embeddedEngine() {
  const block = document.getElementById('engine-wasm');
  if (!block) return {};
  const text = block.textContent.trim();
  if (Uint8Array.fromBase64) return { wasm: Uint8Array.fromBase64(text) };
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return { wasm: bytes };
}
const loading = loadOracle(embeddedEngine());

// Opened from disk, the page answers but can fetch nothing (not the Han readings, no service
// worker), and the notice that says it must be served for that stays.
if (location.protocol !== 'file:') document.getElementById('needs-server').hidden = true;

const question = document.getElementById('question');
const answer = document.getElementById('answer');
const announcer = document.getElementById('announcer');
const commands = Commands.map((id) => document.getElementById(id));
const [consult, clear, velmarch] = commands;

// In the shared behaviour's order: no control, Consult, Erase, the check box, Answer, Question.
const controls = [null, consult, clear, velmarch, answer, question];

function state() {
  const focus = Math.max(0, controls.indexOf(document.activeElement));
  return [question.value.length > 0, !consult.disabled, focus];
}

// Carries out the packed actions; true when a key is to go on to the focused control.
function apply(packed) {
  const focus = packed & 7;
  if (focus === 1) document.activeElement?.blur();
  else if (focus > 1) controls[focus - 1].focus();
  if (packed & (1 << 3)) velmarch.checked = !velmarch.checked;
  const click = (packed >> 4) & 3;
  if (click === 1) consultClick();
  else if (click === 2) clearClick();
  if (packed & (1 << 6)) {
    // The browser's undo would move the focus into Question; it stays where it was.
    const focused = document.activeElement;
    document.execCommand('undo');
    if (document.activeElement !== focused) {
      document.activeElement.blur();
      if (focused && focused !== document.body) focused.focus();
    }
  }
  if (packed & (1 << 7)) {
    consult.disabled = !(packed & (1 << 8));
    clear.disabled = consult.disabled;
  }
  return (packed & (1 << 9)) !== 0;
}

// The page has no idle notification of its own, so it runs the idle pass after every event it
// handles and every edit of Question.
function updateCommandButtons() {
  apply(oracle.idle(state()));
}

// The page's words in every language, from the block inside the page, or from the file beside the
// page's parts.
async function allPageWords() {
  const block = document.getElementById('page-words');
  if (block) return JSON.parse(block.textContent);
  return (await fetch(new URL('page-words.json', document.baseURI))).json();
}

// The language the address names first, then the browser's, in its order: a name Ostrevan does
// not know is passed over, as in any list of preferences, and the browser's choose. The address's
// tag is read as the browser reads tags, so that a legacy one ("iw" for Hebrew) names its language.
function preferences() {
  const asked = new URLSearchParams(location.search).get('lang');
  if (asked === null) return [...navigator.languages];
  let tag = asked;
  try {
    [tag = asked] = Intl.getCanonicalLocales(asked);
  } catch {} // not a well-formed tag ("zh_TW"): the engine's rule reads it as it stands
  return [tag, ...navigator.languages];
}

// A prefix written apart from its word and joined to it by a tatweel, as Arabic writes one before
// a Latin name ("لـ Velmarch"), keeps its word on its line: the space after it does not break.
function joinPrefixes(text) {
  return text.replace(/\u0640 (?=\S)/gu, '\u0640\u00a0');
}

// A caption's text with its accelerator letter underlined, as the window shows it: "&" marks the
// letter, which a "(&C)" suffix may hold instead of the word. The suffix, with the space before
// it, is a part of its own, which the style sheet hides where there is no keyboard to use it.
function showCaption(element, caption) {
  const mark = caption.indexOf('&');
  const underlined = document.createElement('u');
  underlined.textContent = caption.charAt(mark + 1);
  const suffix = /\s*\(&.\)$/.exec(caption);
  if (!suffix) {
    element.replaceChildren(caption.slice(0, mark), underlined, caption.slice(mark + 2));
    return;
  }
  const keyed = document.createElement('span');
  keyed.className = 'accelerator-suffix';
  keyed.append(caption.slice(suffix.index, mark), underlined, caption.slice(mark + 2));
  element.replaceChildren(caption.slice(0, suffix.index), keyed);
}

// A touch screen has no window above and nothing to click: its welcome says so in its own words.
const touch = matchMedia('(pointer: coarse)').matches;

// Puts the chosen language's words in place: the document's language and direction, the captions,
// whose access keys act from now on, its title and description, the heading's line, the notice,
// the names and the welcome (the touch screen's, where that is one).
function speak(tag, words) {
  document.documentElement.lang = tag;
  document.documentElement.dir = words.dir;
  const captions = [words.consultCaption, words.clearCaption, words.velmarchCaption];
  showCaption(consult, captions[0]);
  showCaption(clear, captions[1]);
  showCaption(velmarch.nextElementSibling, captions[2]);
  oracle.useCaptions(captions);
  const welcome = [...words.welcome];
  if (touch) welcome[1] = words.touchWelcomeLine2;
  if (tag !== 'en' || touch) answer.value = joinPrefixes(welcome.join('\n'));
  if (tag === 'en') return; // the page as built
  document.title = words.title;
  document.querySelector('meta[name="description"]').content = words.description;
  document.getElementById('tagline').textContent = joinPrefixes(words.tagline);
  // The notice's few tags (strong, code) are the catalogue's own, checked against the English.
  document.getElementById('needs-server').innerHTML = joinPrefixes(words.needsServer);
  question.setAttribute('aria-label', words.questionName);
  answer.setAttribute('aria-label', words.answerName);
}

// The language's declarations and answer texts, handed to the engine once they arrive. A failed
// fetch is tried again by the next consultation.
function fetchWords(tag) {
  const arrival = fetch(new URL(`words-${tag}.json`, document.baseURI))
    .then((response) => {
      if (!response.ok) throw new Error(`words-${tag}.json: ${response.status}`);
      return response.json();
    })
    .then((words) => {
      if (!oracle.useWords(words)) throw new Error(`words-${tag}.json is not a language's words`);
    });
  arrival.catch(() => {});
  return arrival;
}

// Shows the notice (if any) and the answer under it, where the writer looks and to screen readers.
// An answer in English, where the page speaks another language and its words could not be had, is
// marked English and runs left to right; the style sheet then has each line of the field run in
// the direction of its own text, so that the notice, in the page's language, keeps its own. The
// announcement holds the two in their own languages.
function showAnswer(notice, text, english) {
  const shown = joinPrefixes(notice + text);
  if (english) {
    answer.lang = 'en';
    answer.dir = 'ltr';
  } else {
    answer.removeAttribute('lang');
    answer.removeAttribute('dir');
  }
  if (answer.value === shown) return;
  answer.value = shown;
  if (english) {
    const inEnglish = document.createElement('span');
    inEnglish.lang = 'en';
    inEnglish.dir = 'ltr';
    inEnglish.textContent = joinPrefixes(text);
    announcer.replaceChildren(joinPrefixes(notice), inEnglish);
  } else {
    announcer.textContent = shown;
  }
  fitAnswer();
  answer.scrollIntoView({ block: 'nearest' });
}

// A question that holds a Han character may wait here for the Han readings, and any question
// for its language's words; the answer stays as it was until the new one is known. Words that
// cannot be had give an English answer under a notice that says so; readings that cannot be had
// gives the notice alone, in the answer's place, where the writer looks, and the question stays
// to be asked again.
async function consultClick() {
  let notice = '';
  if (wordsArrival) {
    try {
      await wordsArrival;
      wordsArrival = null;
    } catch {
      notice = `${said.languageOffline}\n\n`;
      wordsArrival = fetchWords(language);
    }
  }
  let text;
  try {
    text = (await oracle.answer(question.value, velmarch.checked)).replaceAll('\r\n', '\n');
  } catch {
    showAnswer('', location.protocol === 'file:' ? said.tableFile : said.tableOffline, false);
    return;
  }
  showAnswer(notice, text, notice !== '' && language !== 'en');
}

// Emptied as an edit of the field, not by setting its value, so that Ctrl+Z brings it back.
function clearClick() {
  if (question.value.length === 0) return;
  const focused = document.activeElement;
  question.focus({ preventScroll: true });
  question.select();
  document.execCommand('delete');
  if (focused === question) return;
  // The focus goes back where it was; a disabled button does not take it.
  question.blur();
  if (focused && focused !== document.body) focused.focus();
}

// The shared behaviour's keys: a letter, Tab, Enter, Esc, Space, the four arrows, and any other.
const Keys = { Tab: 1, Enter: 2, Escape: 3, ' ': 4, ArrowLeft: 5, ArrowRight: 6, ArrowUp: 7, ArrowDown: 8 };
const Letter = 0;
const Other = 9;

// The character a key types in the writer's keyboard layout, as the browser gives it, which is
// what the captions' access keys match; with Control held the key's letter from A to Z instead,
// since shortcuts such as Ctrl+Z keep their keys in every layout. Empty for a key that types no
// one character.
function letterOf(event) {
  if (event.ctrlKey) {
    const code = /^Key([A-Z])$/.exec(event.code);
    return code ? code[1].toLowerCase() : '';
  }
  return [...event.key].length === 1 && event.key.trim() !== '' ? event.key : '';
}

function keyDown(event) {
  const letter = letterOf(event);
  const key = letter ? Letter : (Keys[event.key] ?? Other);
  const modifiers = event.altKey | (event.ctrlKey << 1) | (event.metaKey << 2) | (event.shiftKey << 3);
  const code = letter ? letter.codePointAt(0) : 0;
  const mirrored = document.documentElement.dir === 'rtl';
  if (apply(oracle.keyPressed(state(), mirrored, key, code, modifiers))) return;
  event.preventDefault();
  updateCommandButtons();
}

function commandClick(command) {
  apply(oracle.commandClicked(state(), command));
  updateCommandButtons();
}

// Where Answer does not scroll (the phone layout), it is made as tall as its text, borders included.
function fitAnswer() {
  if (getComputedStyle(answer).overflowY !== 'hidden') {
    answer.style.height = '';
    return;
  }
  answer.style.height = 'auto';
  answer.style.height = `${answer.scrollHeight + answer.offsetHeight - answer.clientHeight}px`;
}

// Where a scroll bar takes little or no width, as on phones, the text still keeps this far from
// the border it starts at.
const LeastLeftMargin = 6;

// The window's text margins, from each field's outer size and its scroll bar's width.
function applyTextMargins() {
  for (const field of [question, answer]) {
    const style = getComputedStyle(field);
    const borders = (side) => parseFloat(style[`border${side}Width`]);
    const horizontal = borders('Left') + borders('Right');
    const vertical = borders('Top') + borders('Bottom');
    const scrollBar = field.offsetWidth - field.clientWidth - horizontal;
    const rect = oracle.formattingRect(field.offsetWidth, field.offsetHeight, scrollBar);
    // The rectangle's left and right are its start and end: in a page that runs right to left the
    // margins mirror with the scroll bar.
    field.style.paddingInlineStart = `${Math.max(rect.left, LeastLeftMargin)}px`;
    field.style.paddingTop = `${rect.top}px`;
    field.style.paddingInlineEnd = `${field.clientWidth - rect.right}px`;
    field.style.paddingBottom = `${field.offsetHeight - vertical - rect.bottom}px`;
  }
}

// Answer's height follows its text wherever it does not scroll: from the start, as its text changes
// and as the width does, each time with the margins the field has at that size.
function fitAnswerWithMargins() {
  applyTextMargins();
  fitAnswer();
}

const oracle = await loading;
performance.mark('ostrevan-engine');

const pageWords = await allPageWords();
const language = oracle.chooseLanguage(preferences());
const said = pageWords[language] ?? pageWords.en;
speak(language, said);
let wordsArrival = language === 'en' ? null : fetchWords(language);

fitAnswerWithMargins();
answer.addEventListener('input', fitAnswer);
window.addEventListener('resize', fitAnswerWithMargins);

question.addEventListener('input', updateCommandButtons);
// A click by the mouse, or by Space on a focused button, which the browser gives as a click.
consult.addEventListener('click', () => commandClick(Commands.indexOf('consult')));
clear.addEventListener('click', () => commandClick(Commands.indexOf('clear')));
velmarch.addEventListener('click', updateCommandButtons);
document.addEventListener('keydown', keyDown);

updateCommandButtons();
apply(oracle.opened());
document.documentElement.dataset.ready = 'true';
performance.mark('ostrevan-ready');

// The Han readings, kept for use offline where a writer is likely to ask in Chinese or Japanese:
// the page runs as an installed app, or in one of those languages, or the browser's languages
// include one (a Korean question needs them only for its rare hanja, which the page then fetches).
// The decision is the page's, once it is idle; the fetching is the service worker's, in the
// background, so that neither the first load nor start-up waits for them.
function keepTablesWhenIdle() {
  const likely =
    matchMedia('(display-mode: standalone)').matches ||
    [language, ...navigator.languages].some((tag) => /^(zh|ja)\b/i.test(tag));
  document.documentElement.dataset.keepsTables = likely; // shown on the page, as its readiness is
  if (!likely) return;
  navigator.serviceWorker.ready.then((registration) => registration.active.postMessage('keep-tables'));
}

// What the page fetched before its service worker was in charge (the language's words as it
// opened, a table an early question needed) is reported to the worker once it is active, as is
// everything fetched later, so that it keeps what this visit used: one visit is enough to answer
// offline. The worker keeps only its own build's files among them, and skips what it holds.
function reportFetches(registration) {
  const report = (entries) => {
    const keep = entries.filter((entry) => entry.initiatorType === 'fetch').map((entry) => entry.name);
    if (keep.length > 0) registration.active?.postMessage({ keep });
  };
  new PerformanceObserver((list) => report(list.getEntries())).observe({ type: 'resource', buffered: true });
}

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service-worker.js');
  navigator.serviceWorker.ready.then(reportFetches);
  if (window.requestIdleCallback) requestIdleCallback(keepTablesWhenIdle);
  else setTimeout(keepTablesWhenIdle);
}
