// The page's behaviour, the window's rules as far as a browser allows: the buttons are enabled
// exactly while Question holds a character, Consult puts the engine's answer into Answer (only
// when it differs), Erase empties Question in a way Ctrl+Z undoes, the accelerators and arrow keys
// act as the window decides, and the text margins follow the window's formula. The service worker
// keeps the page's files for use offline. On a phone the answer grows to fit its text and is brought
// into view.

import { Commands, Focus, loadOracle } from './oracle.js';

// The script runs, so the page is served: the notice that says it must be goes.
document.getElementById('needs-server').hidden = true;
performance.mark('ostrevan-script'); // for the benchmark, as are the marks below

const oracle = await loadOracle();
performance.mark('ostrevan-engine');

const question = document.getElementById('question');
const answer = document.getElementById('answer');
const announcer = document.getElementById('announcer');
const commands = Commands.map((id) => document.getElementById(id));
const [consult, clear, velmarch] = commands;

function updateCommandButtons() {
  const hasQuestion = question.value.length > 0;
  consult.disabled = !hasQuestion;
  clear.disabled = !hasQuestion;
  // A control that loses its focus by being disabled leaves no control focused, as in the window.
  if (document.activeElement?.disabled) document.activeElement.blur();
}

// A question in Chinese, Japanese or Korean may wait here for its code-page table; the answer
// stays as it was until the new one is known.
async function consultClick() {
  let shown;
  try {
    shown = (await oracle.answer(question.value, velmarch.checked)).replaceAll('\r\n', '\n');
  } catch {
    announcer.textContent =
      'This question needs a table the page could not load. Check the connection and consult again.';
    return;
  }
  if (answer.value === shown) return;
  answer.value = shown;
  announcer.textContent = shown;
  fitAnswer();
  answer.scrollIntoView({ block: 'nearest' });
}

// Emptied as an edit of the field, not by setting its value, so that Ctrl+Z brings it back.
function clearClick() {
  if (question.value.length === 0) return;
  const focused = document.activeElement;
  question.focus({ preventScroll: true });
  question.select();
  document.execCommand('delete');
  updateCommandButtons();
  if (focused === question) return;
  // The focus goes back where it was, unless that was a button Erase has just disabled.
  question.blur();
  if (focused && focused !== document.body && !focused.disabled) focused.focus();
}

function focusKind() {
  const focused = document.activeElement;
  if (commands.includes(focused)) return Focus.command;
  if (focused === question || focused === answer) return Focus.textField;
  return Focus.nothing;
}

// The letter of a key press, the same whichever character Alt makes of it on this keyboard.
function letterOf(event) {
  const code = /^Key([A-Z])$/.exec(event.code);
  if (event.altKey && code) return code[1];
  return [...event.key].length === 1 ? event.key : '';
}

const StepOfArrow = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 };

function keyDown(event) {
  const focus = focusKind();
  const step = StepOfArrow[event.key];
  if (step && focus === Focus.command && !event.altKey && !event.ctrlKey && !event.metaKey) {
    const from = commands.indexOf(document.activeElement);
    const to = oracle.stepAmongCommands(from, step, !consult.disabled, !clear.disabled);
    if (to >= 0) commands[to].focus();
    event.preventDefault();
    return;
  }
  // Undo reaches Question's edits, Erase among them, wherever the focus is outside a text field.
  if (focus !== Focus.textField && event.ctrlKey && !event.altKey && event.key.toLowerCase() === 'z') {
    document.execCommand('undo');
    updateCommandButtons();
    event.preventDefault();
    return;
  }
  const letter = letterOf(event);
  if (!letter) return;
  const held = { alt: event.altKey, control: event.ctrlKey, meta: event.metaKey };
  const command = oracle.acceleratorFor(letter, held, focus);
  if (command < 0) return;
  event.preventDefault();
  if (commands[command] === velmarch) {
    velmarch.focus();
    velmarch.click();
  } else if (!commands[command].disabled) {
    commands[command].click();
  }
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
// the left border.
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
    field.style.paddingLeft = `${Math.max(rect.left, LeastLeftMargin)}px`;
    field.style.paddingTop = `${rect.top}px`;
    field.style.paddingRight = `${field.clientWidth - rect.right}px`;
    field.style.paddingBottom = `${field.offsetHeight - vertical - rect.bottom}px`;
  }
}

// Answer's height follows its text wherever it does not scroll: from the start, as its text changes
// and as the width does, each time with the margins the field has at that size.
function fitAnswerWithMargins() {
  applyTextMargins();
  fitAnswer();
}
fitAnswerWithMargins();
answer.addEventListener('input', fitAnswer);
window.addEventListener('resize', fitAnswerWithMargins);

question.addEventListener('input', updateCommandButtons);
consult.addEventListener('click', consultClick);
clear.addEventListener('click', clearClick);
document.addEventListener('keydown', keyDown);
window.addEventListener('resize', applyTextMargins);

applyTextMargins();
updateCommandButtons();
document.documentElement.dataset.ready = 'true';
performance.mark('ostrevan-ready');

if ('serviceWorker' in navigator) navigator.serviceWorker.register('service-worker.js');
