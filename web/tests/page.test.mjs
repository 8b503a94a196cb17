// The page in the system's headless Chromium, served from 127.0.0.1 by web/serve.mjs: answers as
// ostrevan-consult gives them, the buttons' enabling, Erase and its undo, the keyboard, the layout
// at the smallest designed size and a large one, touch screens against a mouse, every language at
// 320 pixels, the accessible names, offline use after the first load and the Han readings kept
// ahead for it, the Content-Security-Policy, and that no request leaves this machine. Requests
// for anywhere else are sent to a proxy of the test's own that counts them and answers none.
//
//   node --test page.test.mjs     with OSTREVAN_PAGE, OSTREVAN_CONSULT and OSTREVAN_SCREENSHOTS set
//                                 (and OSTREVAN_SCENARIOS, if not in web-tests/ beside the page)

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { answerWithWords, otherBuild, serveFolder, workerOf } from './page-copies.mjs';
import { servePage } from './serve-page.mjs';
import { loadTestOracle } from './test-oracle.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const pageDirectory = process.env.OSTREVAN_PAGE;
const consultProgram = process.env.OSTREVAN_CONSULT;
const screenshots = process.env.OSTREVAN_SCREENSHOTS;
const scenariosFile =
  process.env.OSTREVAN_SCENARIOS ?? path.join(pageDirectory, '..', 'web-tests', 'scenarios.json');

// The welcome the window writes into Answer, as the field shows it.
const Welcome =
  'You face an Insurmountable Opportunity.\n' +
  'Type your story problem in the window above and then click Consult.\n' +
  'Phrase your difficulty with precision, for the answer is contained in the question.';

let server;
let origin;
let proxy;
const leaving = []; // requests that would have left 127.0.0.1
const requested = []; // every request the page made
let browser;
let page;
let profile;

function stopServer(which = server) {
  return new Promise((resolve) => {
    which.child.once('exit', resolve);
    which.child.kill();
  });
}

before(async () => {
  mkdirSync(screenshots, { recursive: true });
  server = await servePage(pageDirectory);
  origin = new URL(server.url).origin;

  proxy = createServer((request, response) => {
    leaving.push(request.url);
    response.writeHead(502).end();
  });
  proxy.on('connect', (request, socket) => {
    leaving.push(`CONNECT ${request.url}`);
    socket.end('HTTP/1.1 502 Bad Gateway\r\n\r\n');
  });
  await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));

  profile = mkdtempSync(path.join(tmpdir(), 'ostrevan-chromium-'));
  browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    // Scroll bars are part of the layout: the text margins depend on their width.
    ignoreDefaultArgs: ['--hide-scrollbars'],
    userDataDir: profile,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      '--disable-domain-reliability',
      '--disable-client-side-phishing-detection',
      '--disable-features=AutofillServerCommunication,Translate,OptimizationHints,MediaRouter',
      `--proxy-server=http://127.0.0.1:${proxy.address().port}`,
      '--proxy-bypass-list=127.0.0.1',
    ],
  });
  page = await browser.newPage();
  page.on('request', (request) => requested.push(request.url()));
  await page.setViewport({ width: 480, height: 560 });
  await open();
});

after(async () => {
  await browser?.close();
  proxy?.close();
  server?.child.kill();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

async function open() {
  await page.goto(server.url);
  await page.waitForSelector('html[data-ready="true"]');
}

// A fresh page in its first state: empty question, welcome in Answer, box clear, no focus.
async function reset() {
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
}

const state = () =>
  page.evaluate(() => ({
    question: document.getElementById('question').value,
    answer: document.getElementById('answer').value,
    checked: document.getElementById('velmarch').checked,
    focus: document.activeElement === document.body ? 'nothing' : document.activeElement.id,
    consultEnabled: !document.getElementById('consult').disabled,
    clearEnabled: !document.getElementById('clear').disabled,
  }));

// What ostrevan-consult answers the text, as a field shows it (LF line breaks, no final one). The
// text goes in as one argument, which keeps every line break; standard input would end the
// question at a final one, as a terminal's Enter does.
function consultAnswer(text, reference) {
  const options = reference ? ['-r', '--', text] : ['--', text];
  const output = execFileSync(consultProgram, options, { encoding: 'utf8' });
  return output.replace(/\n$/, '');
}

// A consultation may wait for the Han readings; the answer has come once the welcome is gone.
function answerArrives() {
  return page.waitForFunction((welcome) => document.getElementById('answer').value !== welcome, {}, Welcome);
}

async function typeQuestion(text) {
  await page.click('#question');
  await page.keyboard.type(text);
}

test('starts with the welcome, both buttons disabled and the focus in Question', async () => {
  await reset();
  assert.deepEqual(await state(), {
    question: '',
    answer: Welcome,
    checked: false,
    focus: 'question',
    consultEnabled: false,
    clearEnabled: false,
  });
});

test('answers typed questions exactly as ostrevan-consult does', async () => {
  const questions = [
    'My hero won`t leave the tavern.',
    'line one\nline two\n',
    'caf\u00e9 \u20ac10',
    'a\u00a0non-breaking space',
    '\u0141\u00f3d\u017a is outside Windows-1252',
    'stuck \u{1F642}',
    // Every script counts by its romanized letters; the Han ones wait for the Han readings the
    // first time, the last of them beyond the Basic Multilingual Plane.
    '\u041c\u043e\u0439 \u0433\u0435\u0440\u043e\u0439',
    '\u0628\u0637\u0644\u064a \u0644\u0627 \u064a\u0631\u064a\u062f',
    '\ub098\uc758 \uc774\uc57c\uae30',
    '\uff30\uff23\u304c\u58ca\u308c\u305f\uff01',
    '\u6211\u7684\u6545\u4e8b\u66f8',
    '\u6211\u7684\u6545\u4e8b',
    '\u79c1\u306e\u7269\u8a9e',
    '\u{20000}\u{20BB7}\u91ce\u5bb6',
  ];
  for (const text of questions) {
    for (const reference of [false, true]) {
      await reset();
      await typeQuestion(text);
      if (reference) await page.click('#velmarch');
      await page.click('#consult');
      await answerArrives();
      const shown = await state();
      assert.equal(shown.question, text);
      assert.equal(shown.answer, consultAnswer(text, reference), JSON.stringify(text));
      assert.equal(
        await page.$eval('#announcer', (region) => region.textContent),
        shown.answer,
        'the live region announces the new answer',
      );
    }
  }
});

test('enables Consult and Erase exactly while Question holds a character', async () => {
  await reset();
  const enabled = async () => {
    const s = await state();
    assert.equal(s.consultEnabled, s.clearEnabled);
    return s.consultEnabled;
  };
  assert.equal(await enabled(), false);
  await typeQuestion(' ');
  assert.equal(await enabled(), true, 'a space is a character');
  await page.keyboard.press('Backspace');
  assert.equal(await enabled(), false);
  await page.keyboard.press('Enter');
  assert.equal(await enabled(), true, 'a line break is a character');
});

test('replaces Answer only when the answer differs', async () => {
  await reset();
  await typeQuestion('Why?');
  await page.click('#consult');
  const caret = () => page.$eval('#answer', (field) => [field.selectionStart, field.selectionEnd]);
  await page.$eval('#answer', (field) => field.setSelectionRange(3, 7));
  await page.click('#consult');
  assert.deepEqual(await caret(), [3, 7], 'the same answer leaves the field untouched');
  await page.click('#velmarch');
  await page.click('#consult');
  assert.match((await state()).answer, /Also see Velmarch/);
});

test('Erase empties Question, and Ctrl+Z brings it back', async () => {
  await reset();
  await typeQuestion('first line\nsecond');
  await page.click('#consult');
  const before = await state();
  await page.click('#clear');
  const erased = await state();
  assert.equal(erased.question, '');
  assert.equal(erased.answer, before.answer, 'Answer keeps its text');
  assert.equal(erased.consultEnabled || erased.clearEnabled, false);
  assert.equal(erased.focus, 'nothing', 'the disabled button gives up the focus');
  await page.keyboard.down('Control');
  await page.keyboard.press('z');
  await page.keyboard.up('Control');
  const undone = await state();
  assert.equal(undone.question, 'first line\nsecond');
  assert.equal(undone.consultEnabled && undone.clearEnabled, true);

  // Erase by its accelerator from inside Question, then undo there.
  await page.click('#question');
  await page.keyboard.down('Alt');
  await page.keyboard.press('e');
  await page.keyboard.up('Alt');
  assert.equal((await state()).question, '');
  assert.equal((await state()).focus, 'question', 'an accelerator does not move the focus');
  await page.keyboard.down('Control');
  await page.keyboard.press('z');
  await page.keyboard.up('Control');
  assert.equal((await state()).question, 'first line\nsecond');
});

// The window's shared scenarios, and English and a language of each kind of access key (Spanish,
// Russian, Japanese, Arabic) with the captions they run with and the keys those mark, as the build
// wrote them out beside the page.
const Scenarios = JSON.parse(readFileSync(scenariosFile, 'utf8'));
const KeyLanguages = JSON.parse(readFileSync(path.join(path.dirname(scenariosFile), 'key-languages.json'), 'utf8'));
const CommandIndex = { consult: 0, clear: 1, velmarch: 2 };

// Whether a row presses or types an access key, and so says something of a language's keys.
const usesKeys = (row) =>
  row.steps.some((step) => step.accessKey) || row.keyTypedIntoQuestion !== null || row.keyTypedIntoAnswer !== null;

// The built page with `captions` in place of the words of the language it speaks for `tag`, which is
// English while that language's catalogue is not built, and in the language's direction.
function pageWithCaptions(tag, captions, rightToLeft) {
  const html = readFileSync(path.join(pageDirectory, 'index.html'), 'utf8');
  const block = /(<script type="application\/json" id="page-words">\n)(.*)(\n<\/script>)/.exec(html);
  const words = JSON.parse(block[2]);
  const spoken = words[tag] ? tag : 'en';
  [words[spoken].consultCaption, words[spoken].clearCaption, words[spoken].velmarchCaption] = captions;
  words[spoken].dir = rightToLeft ? 'rtl' : 'ltr';
  const text = html.slice(0, block.index) + block[1] + JSON.stringify(words) + block[3] + html.slice(block.index + block[0].length);
  return { html: text, spoken };
}

// A page that speaks `language` with its captions: the shared page where they are its catalogue's,
// else a page of its own, whose document is the built page with the tests' captions in it.
async function pageSpeaking(language) {
  if (language.catalogueCaptions) return { tab: page, spoken: language.tag, close: async () => {} };
  const { html, spoken } = pageWithCaptions(language.tag, language.captions, language.rightToLeft);
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.setViewport({ width: 480, height: 560 });
  await tab.setBypassServiceWorker(true);
  await tab.setRequestInterception(true);
  tab.on('request', (request) =>
    request.isNavigationRequest()
      ? request.respond({ status: 200, contentType: 'text/html; charset=utf-8', body: html })
      : request.continue(),
  );
  return { tab, spoken, close: () => context.close() };
}

// A key that types `character`, with the modifiers held (Alt 1, Control 2, Meta 4, Shift 8), as a
// keyboard whose layout has it gives it: the browser's KeyboardEvent.key is the character.
async function pressCharacter(tab, character, modifiers) {
  const session = await tab.createCDPSession();
  const latin = /^[a-z]$/i.test(character) ? { code: `Key${character.toUpperCase()}` } : {};
  // With Alt or Control held a key types nothing into a field.
  const typed = modifiers & 3 ? {} : { text: character, unmodifiedText: character };
  await session.send('Input.dispatchKeyEvent', { type: 'keyDown', modifiers, key: character, ...latin, ...typed });
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', modifiers, key: character, ...latin });
  await session.detach();
}

const Modifier = { Alt: 1, Control: 2, Meta: 4, Shift: 8 };

// Every row in English and in right-to-left Arabic, each in the direction it holds for; the rows
// that press or type an access key in Spanish, Russian and Japanese too, with each language's keys.
test('the shared scenarios', async (t) => {
  for (const language of KeyLanguages) {
    const { tab, spoken, close } = await pageSpeaking(language);
    const stateOf = () =>
      tab.evaluate(() => ({
        question: document.getElementById('question').value,
        answer: document.getElementById('answer').value,
        checked: document.getElementById('velmarch').checked,
        focus: document.activeElement === document.body ? 'nothing' : document.activeElement.id,
        consultEnabled: !document.getElementById('consult').disabled,
        clearEnabled: !document.getElementById('clear').disabled,
      }));
    // The desktop windows' own rows, which the scenario table says the page does not hold, are not
    // this test's.
    const rows = Scenarios.filter(
      (row) =>
        !row.skip &&
        row.direction !== (language.rightToLeft ? 'ltr' : 'rtl') &&
        (language.tag === 'en' || language.rightToLeft || usesKeys(row)),
    );
    const keyOf = (command) => language.keys[CommandIndex[command]];
    const captionsAre = language.catalogueCaptions ? "the catalogue's captions" : "the tests' captions";
    try {
      for (const row of rows) {
        await t.test(`${language.tag} (${captionsAre}): ${row.name}`, async () => {
          const welcome = spoken === 'en' ? Welcome : pageWords[spoken].welcome.join('\n');
          const answerTo = (text, reference) =>
            spoken === 'en' ? consultAnswer(text, reference) : consultAnswerIn(spoken, text, reference);
          const address = language.tag === 'en' ? server.url : `${server.url}?lang=${language.tag}`;
          await tab.goto(address);
          await tab.waitForSelector('html[data-ready="true"]');
          // Filled in without a click, which would move where Tab starts from; carets at the end.
          await tab.evaluate(
            (question, focus) => {
              const field = document.getElementById('question');
              field.value = question;
              field.dispatchEvent(new Event('input'));
              if (focus !== 'nothing') document.getElementById(focus).focus();
              else document.activeElement?.blur();
              for (const id of ['question', 'answer']) {
                const element = document.getElementById(id);
                element.setSelectionRange(element.value.length, element.value.length);
              }
            },
            row.question,
            row.focus,
          );
          assert.equal((await stateOf()).focus, row.focus, 'the starting focus');
          for (const step of row.steps) {
            if (step.open) {
              await tab.reload();
              await tab.waitForSelector('html[data-ready="true"]');
            } else if (step.click) {
              await tab.click(`#${step.click}`);
            } else if (step.accessKey) {
              const index = CommandIndex[step.accessKey];
              const character = step.capital ? language.capitals[index] : language.keys[index];
              const modifiers = step.held.reduce((sum, key) => sum | Modifier[key], 0);
              for (const key of step.held) await tab.keyboard.down(key);
              await pressCharacter(tab, character, modifiers);
              for (const key of [...step.held].reverse()) await tab.keyboard.up(key);
            } else {
              for (const key of step.held) await tab.keyboard.down(key);
              await tab.keyboard.press(step.press);
              for (const key of [...step.held].reverse()) await tab.keyboard.up(key);
            }
          }
          const s = await stateOf();
          assert.equal(s.focus, row.focusAfter, 'focus');
          assert.equal(s.consultEnabled, row.enabledAfter, 'Consult enabled');
          assert.equal(s.clearEnabled, row.enabledAfter, 'Erase enabled');
          assert.equal(s.checked, row.tickedAfter, 'check box');
          const typedIntoQuestion = row.keyTypedIntoQuestion ? keyOf(row.keyTypedIntoQuestion) : '';
          assert.equal(s.question, row.questionAfter + typedIntoQuestion, 'question');
          const answer = row.answer === 'welcome' ? welcome : answerTo(row.question, row.answer === 'withReference');
          if (row.answer !== 'welcome') {
            await tab.waitForFunction(() => document.getElementById('answer').value.includes('\n1) '));
          }
          const typedIntoAnswer = row.keyTypedIntoAnswer ? keyOf(row.keyTypedIntoAnswer) : '';
          assert.equal((await stateOf()).answer, answer + typedIntoAnswer, 'answer');
        });
      }
      // The English keys do nothing in a language whose captions mark others.
      if (language.tag !== 'en') {
        await t.test(`${language.tag} (${captionsAre}): the English keys do nothing where others are marked`, async () => {
          await tab.goto(`${server.url}?lang=${language.tag}`);
          await tab.waitForSelector('html[data-ready="true"]');
          await tab.evaluate(() => {
            const field = document.getElementById('question');
            field.value = 'plot';
            field.dispatchEvent(new Event('input'));
            document.activeElement?.blur();
          });
          const before = await stateOf();
          for (const letter of ['c', 'e', 'v']) {
            if (language.keys.includes(letter)) continue;
            await tab.keyboard.down('Alt');
            await pressCharacter(tab, letter, Modifier.Alt);
            await tab.keyboard.up('Alt');
          }
          assert.deepEqual(await stateOf(), before);
        });
      }
    } finally {
      await close();
    }
  }
  await open(); // the English page the later tests start from
});

const testOracleLoaded = loadTestOracle(path.join(pageDirectory, '..', 'bin'));

// Bounds relative to the window's box, and the layout the window's shared rules give for its size
// (from the tests' own module, since the page never asks for it).
async function layout() {
  const shown = await page.evaluate(async () => {
    const box = (id, parent) => {
      const r = document.getElementById(id).getBoundingClientRect();
      const p = document.getElementById(parent).getBoundingClientRect();
      return { left: r.left - p.left, top: r.top - p.top, width: r.width, height: r.height };
    };
    const field = (id) => {
      const element = document.getElementById(id);
      const style = getComputedStyle(element);
      const borders = parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth);
      return {
        scrollBar: element.offsetWidth - element.clientWidth - borders,
        padding: [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom].map(parseFloat),
        client: [element.clientWidth, element.clientHeight],
      };
    };
    const window = document.getElementById('window').getBoundingClientRect();
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    const client = { width: window.width, height: window.height };
    return {
      client,
      centred: Math.abs(window.left - (width - window.right)) <= 1,
      scrolls: document.scrollingElement.scrollWidth > width || document.scrollingElement.scrollHeight > height,
      shown: {
        panel1: box('panel1', 'window'),
        question: box('question', 'window'),
        panel2: box('panel2', 'panel1'),
        answer: box('answer', 'panel1'),
      },
      commands: ['consult', 'clear', 'velmarch-label'].map((id) => box(id, 'panel2')),
      fields: ['question', 'answer'].map(field),
      outer: ['question', 'answer'].map((id) => {
        const element = document.getElementById(id);
        return [element.offsetWidth, element.offsetHeight];
      }),
    };
  });
  const testOracle = await testOracleLoaded;
  return {
    ...shown,
    rects: shown.outer.map(([width, height], i) => testOracle.formattingRect(width, height, shown.fields[i].scrollBar)),
    expected: testOracle.placeControls(shown.client.width, shown.client.height),
    bounds: [0, 1, 2].map((command) => testOracle.commandBounds(command)),
  };
}

// A desktop browser gets the window itself, centred under the heading, at a comfortable width.
// Each row: the viewport, the window's size on the page, and whether the page scrolls.
const DesktopRows = [
  { viewport: [1280, 800], window: [704, 576], scrolls: false },
  { viewport: [640, 600], window: [608, null], scrolls: false },
  // Below the smallest height: the page scrolls, and its scroll bar takes 15 pixels of the width.
  { viewport: [700, 420], window: [653, 350], scrolls: true },
];

test('lays out as the window on a desktop, centred, and scrolls below the smallest size', async () => {
  for (const row of DesktopRows) {
    const [width, height] = row.viewport;
    await page.setViewport({ width, height });
    await reset();
    const l = await layout();
    const where = `${width}x${height}`;
    assert.equal(l.client.width, row.window[0], `the window's width at ${where}`);
    if (row.window[1] !== null) assert.equal(l.client.height, row.window[1], `the window's height at ${where}`);
    assert.ok(l.centred, `centred at ${where}`);
    assert.deepEqual(l.shown, l.expected, `docked areas at ${where}`);
    assert.deepEqual(l.commands, l.bounds, `commands within Panel2 at ${where}`);
    assert.equal(l.scrolls, row.scrolls, `scrolling at ${where}`);
    l.fields.forEach((field, i) => {
      const rect = l.rects[i];
      assert.ok(field.scrollBar > 0, `a classic scroll bar at ${where}`);
      // The text area, in the field's client coordinates, is the window's formatting rectangle.
      assert.deepEqual(
        [field.padding[0], field.padding[1], field.client[0] - field.padding[2], field.client[1] - field.padding[3]],
        [rect.left, rect.top, rect.right, rect.bottom],
        `text margins at ${where}`,
      );
    });
  }
  await page.setViewport({ width: 480, height: 560 });
});

const Question = 'My heroine has found the map, and now the story has nowhere to go.';

// Types a question, ticks the check box and consults, as a finger would on a touch screen.
async function answerOnTouch(text) {
  await page.tap('#question');
  await page.keyboard.type(text);
  await page.tap('#velmarch-label');
  await page.tap('#consult');
  // The touch screen's welcome is not the one answerArrives waits to see go.
  await answerHasCome();
}

// What a person on a touch screen gets: nothing cut off or wider than the screen, text they can
// read without the browser zooming in, targets a finger can hit, text clear of the borders, and
// the whole answer in view after a consultation, without scrolling inside a box.
async function touchLayout() {
  return page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const rect = (id) => document.getElementById(id).getBoundingClientRect();
    const visible = ['masthead', 'question', 'consult', 'clear', 'velmarch-label', 'answer'];
    const fields = ['question', 'answer'].map((id) => {
      const style = getComputedStyle(document.getElementById(id));
      return { id, fontSize: parseFloat(style.fontSize), padding: [style.paddingLeft, style.paddingTop, style.paddingRight].map(parseFloat) };
    });
    const answer = document.getElementById('answer');
    const shown = rect('answer');
    return {
      overflow: document.scrollingElement.scrollWidth - width,
      outside: visible.filter((id) => rect(id).left < 0 || rect(id).right > width),
      fields,
      targets: ['consult', 'clear', 'velmarch-label'].map((id) => ({ id, width: rect(id).width, height: rect(id).height })),
      questionHeight: rect('question').height,
      answerHidden: answer.scrollHeight - answer.clientHeight,
      answerInView: shown.top >= 0 && shown.bottom <= window.innerHeight,
      answerLines: answer.value.split('\n').length,
      window: { left: rect('window').left, right: width - rect('window').right, width: rect('window').width },
      viewportWidth: width,
    };
  });
}

// Each row: a touch screen, its colour scheme, and the screenshot of the answered page, if any.
const TouchRows = [
  { name: 'the smallest phone', viewport: [320, 568], scheme: 'light', screenshot: 'ostrevan-web-320x568.png' },
  { name: 'a phone in portrait', viewport: [390, 844], scheme: 'dark', screenshot: 'ostrevan-web-390x844-dark.png' },
  { name: 'a phone in landscape', viewport: [844, 390], scheme: 'light' },
  { name: 'a tablet in portrait', viewport: [768, 1024], scheme: 'dark' },
  { name: 'a tablet in landscape', viewport: [1024, 768], scheme: 'light' },
];

test('on touch screens', async (t) => {
  for (const row of TouchRows) {
    await t.test(`${row.name}, ${row.viewport.join('x')}`, async () => {
      const [width, height] = row.viewport;
      await page.setViewport({ width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: row.scheme }]);
      await reset();
      const fresh = await touchLayout();
      await answerOnTouch(Question);
      const answered = await touchLayout();
      assert.equal(await page.$eval('#answer', (a) => a.value), consultAnswer(Question, true));
      for (const [when, l] of [['fresh', fresh], ['answered', answered]]) {
        assert.equal(l.overflow, 0, `${when}: nothing overflows sideways`);
        assert.deepEqual(l.outside, [], `${when}: nothing is cut off`);
        for (const field of l.fields) {
          assert.ok(field.fontSize >= 16, `${when}: ${field.id} text ${field.fontSize}px`);
          assert.ok(field.padding.every((p) => p >= 5), `${when}: ${field.id} text margins ${field.padding}`);
        }
        for (const target of l.targets)
          assert.ok(target.width >= 44 && target.height >= 44, `${when}: ${target.id} is ${target.width}x${target.height}`);
        assert.ok(l.questionHeight >= 100, `${when}: the question is ${l.questionHeight}px high`);
        assert.ok(Math.abs(l.window.left - l.window.right) <= 1, `${when}: centred`);
        assert.ok(l.window.width >= Math.min(l.viewportWidth - 24, 640), `${when}: ${l.window.width}px wide`);
        assert.equal(l.answerHidden, 0, `${when}: the answer's text all shows in its field`);
      }
      assert.ok(answered.answerLines >= 7, 'the answer with its reference line');
      assert.ok(answered.answerInView, 'the answer is brought into view');
      if (row.screenshot) await page.screenshot({ path: path.join(screenshots, row.screenshot) });
    });
  }
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
  await page.setViewport({ width: 480, height: 560 });
});

// Each row: how the page is used at a phone's width: with a finger, on a screen the browser reports
// as a coarse pointer, or with a mouse in a narrow window. Japanese captions end in "(C)" and "(E)".
const PointerRows = [
  { name: 'a touch screen', viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }, coarse: true },
  { name: 'a narrow window with a mouse', viewport: { width: 390, height: 844 }, coarse: false },
];

test('on a touch screen, welcomes with "tap" and shows no accelerators; a mouse keeps them', async (t) => {
  const tab = await browser.newPage();
  // What the first frame the browser renders shows: nothing may change before the writer's eyes,
  // so the page is ready in it, with its welcome. A slower processor gives the browser more
  // chances to render while the page is still being read.
  await tab.evaluateOnNewDocument(() => {
    requestAnimationFrame(() => {
      const answer = document.getElementById('answer');
      window.firstFrame = { ready: document.documentElement.dataset.ready === 'true', welcome: answer?.value ?? null };
    });
  });
  const session = await tab.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  try {
    for (const row of PointerRows) {
      for (const tag of ['en', 'ja']) {
        await t.test(`${row.name}, ${tag}`, async () => {
          await tab.setViewport(row.viewport);
          await tab.goto(`${server.url}?lang=${tag}`);
          await tab.waitForSelector('html[data-ready="true"]');
          await tab.waitForFunction(() => window.firstFrame);
          const shown = await tab.evaluate(() => ({
            coarse: matchMedia('(pointer: coarse)').matches,
            captions: ['consult', 'clear', 'velmarch-label'].map((id) => document.getElementById(id).innerText),
            underlines: [...document.querySelectorAll('#panel2 u')].map((u) => getComputedStyle(u).textDecorationLine),
            welcome: document.getElementById('answer').value,
            firstFrame: window.firstFrame,
          }));
          assert.equal(shown.coarse, row.coarse, 'the browser reports the pointer the row needs');
          const words = pageWords[tag];
          const caption = (text) => (row.coarse ? text.replace(/\s*\(&.\)$/, '') : text).replace('&', '');
          assert.deepEqual(shown.captions, [words.consultCaption, words.clearCaption, words.velmarchCaption].map(caption));
          assert.deepEqual(shown.underlines, Array(3).fill(row.coarse ? 'none' : 'underline'));
          const welcome = [...words.welcome];
          if (row.coarse) welcome[1] = words.touchWelcomeLine2;
          assert.equal(shown.welcome, welcome.join('\n'));
          assert.deepEqual(shown.firstFrame, { ready: true, welcome: shown.welcome }, 'the first frame');
          if (tag === 'ja') await tab.screenshot({ path: path.join(screenshots, `ostrevan-web-390x844-${row.coarse ? 'touch' : 'mouse'}-ja.png`) });
        });
      }
    }
  } finally {
    await tab.close();
  }
});

// The longest words at the narrowest width: every language at 320 pixels, with a mouse (the
// captions with their "(C)" suffixes, and a scroll bar) and on a touch screen.
test('nothing overflows sideways at 320 pixels wide, in any language', async () => {
  try {
    for (const viewport of [{ width: 320, height: 568 }, { width: 320, height: 568, isMobile: true, hasTouch: true }]) {
      await page.setViewport(viewport);
      for (const tag of Object.keys(pageWords)) {
        await page.goto(`${server.url}?lang=${tag}`);
        await page.waitForSelector('html[data-ready="true"]');
        const widths = await page.evaluate(() => ({
          scroll: document.documentElement.scrollWidth,
          client: document.documentElement.clientWidth,
          cut: ['consult', 'clear', 'velmarch-label'].filter((id) => {
            const control = document.getElementById(id);
            return control.scrollWidth > control.clientWidth;
          }),
        }));
        const where = `${tag}${viewport.hasTouch ? ' on a touch screen' : ''}`;
        assert.ok(widths.scroll <= widths.client, `${where}: ${widths.scroll}px of content in ${widths.client}px`);
        assert.deepEqual(widths.cut, [], `${where}: captions wider than their controls`);
      }
    }
  } finally {
    await page.setViewport({ width: 480, height: 560 });
    await open();
  }
});

test('follows the system colours, and enabled buttons look enabled, disabled ones disabled', async (t) => {
  // WCAG's contrast ratio of two computed colours.
  const contrast = (a, b) => {
    const luminance = (colour) => {
      const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((v) => {
        const c = Number(v) / 255;
        return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [lighter, darker] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (lighter + 0.05) / (darker + 0.05);
  };
  const colours = () =>
    page.evaluate(() => {
      const style = (id) => getComputedStyle(document.getElementById(id));
      const buttons = ['consult', 'clear'].map((id) => ({ edge: style(id).borderTopColor, ink: style(id).color, fill: style(id).backgroundColor }));
      return { page: getComputedStyle(document.documentElement).backgroundColor, buttons };
    });
  for (const [scheme, viewport] of [['light', { width: 1280, height: 800 }], ['dark', { width: 1280, height: 800 }],
    ['light', { width: 390, height: 844, isMobile: true, hasTouch: true }], ['dark', { width: 390, height: 844, isMobile: true, hasTouch: true }]]) {
    await t.test(`${scheme} at ${viewport.width}x${viewport.height}`, async () => {
      await page.setViewport(viewport);
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
      await reset();
      const disabled = await colours();
      await typeQuestion('x');
      const enabled = await colours();
      const brightness = (colour) => colour.match(/\d+/g).slice(0, 3).reduce((sum, v) => sum + Number(v), 0) / 3;
      assert.equal(brightness(enabled.page) > 128, scheme === 'light', `page background ${enabled.page}`);
      enabled.buttons.forEach((button, i) => {
        const off = disabled.buttons[i];
        assert.ok(contrast(button.edge, enabled.page) >= 3, `enabled border ${button.edge} on ${enabled.page}`);
        assert.ok(contrast(off.edge, disabled.page) < 3, `disabled border ${off.edge} on ${disabled.page}`);
        assert.ok(contrast(off.ink, disabled.page) < contrast(button.ink, enabled.page), 'disabled caption fainter');
        assert.notEqual(off.fill, button.fill, 'an enabled button is filled, a disabled one is not');
      });
    });
  }
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
  await page.setViewport({ width: 480, height: 560 });
});

test('says what it is: a heading, a description and a title', async () => {
  await reset();
  const found = await page.evaluate(() => ({
    headings: [...document.querySelectorAll('h1')].map((h) => [h.textContent, h.getBoundingClientRect().height > 0]),
    description: document.querySelector('meta[name="description"]')?.content ?? '',
    title: document.title,
  }));
  assert.deepEqual(found.headings, [['Ostrevan', true]], 'one visible level-one heading');
  assert.match(found.title, /^Ostrevan\b.*\boracle\b.*\bwriters\b/, 'a title that says what it does');
  assert.ok(found.description.length >= 70 && found.description.length <= 160, `description: ${found.description}`);
});

test('opened from disk, answers, and says what it cannot do unless served, and how; served, says nothing of it', async () => {
  await reset();
  assert.equal(await page.$eval('#needs-server', (notice) => notice.hidden), true, 'page.js hides it');
  const fromDisk = await browser.newPage();
  try {
    await fromDisk.goto(`file://${path.join(pageDirectory, 'index.html')}`);
    await fromDisk.waitForSelector('html[data-ready="true"]');
    await fromDisk.waitForFunction(() => getComputedStyle(document.getElementById('needs-server')).visibility === 'visible', { timeout: 10000 });
    const notice = await fromDisk.$eval('#needs-server', (n) => ({ text: n.innerText, height: n.getBoundingClientRect().height }));
    assert.match(notice.text, /served over HTTP/);
    assert.match(notice.text, /Chinese, Japanese and Korean/);
    assert.match(notice.text, /node web\/serve\.mjs/);
    assert.ok(notice.height > 40, `the notice is ${notice.height}px high`);

    // Each row: a question, and what the page shows for it opened as a file, in the answer's place
    // and to screen readers. The Japanese question needs the Han readings, which the page cannot
    // fetch.
    const rows = [
      { question: 'My villain is boring', answer: consultAnswer('My villain is boring', false) },
      { question: '\u79c1\u306e\u7269\u8a9e', answer: pageWords.en.tableFile },
    ];
    for (const row of rows) {
      const shown = await fromDisk.evaluate(async (question) => {
        const field = document.getElementById('question');
        const answer = document.getElementById('answer');
        field.value = question;
        field.dispatchEvent(new Event('input'));
        const before = answer.value;
        document.getElementById('consult').click();
        // Until the answer's place changes.
        for (let waited = 0; waited < 5000 && answer.value === before; waited += 20)
          await new Promise((resolve) => setTimeout(resolve, 20));
        return { question: field.value, answer: answer.value, announced: document.getElementById('announcer').textContent };
      }, row.question);
      assert.deepEqual(shown, { question: row.question, answer: row.answer, announced: row.answer }, row.question);
    }
  } finally {
    await fromDisk.close();
  }
});

// Each row: a size and colour scheme to audit at, fresh and after an answer, in English, in
// Arabic (right to left) and in Japanese.
const AuditLanguages = ['en', 'ar', 'ja'];
const AuditRows = [
  { name: 'phone size, dark', viewport: { width: 390, height: 844, isMobile: true, hasTouch: true }, scheme: 'dark' },
  { name: 'desktop size, light', viewport: { width: 1280, height: 800 }, scheme: 'light' },
];
const axeSource = readFileSync(path.join(here, 'node_modules', 'axe-core', 'axe.min.js'), 'utf8');

test('axe-core finds nothing against WCAG 2.x A and AA and best practices', async (t) => {
  const audit = async () => {
    if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.evaluate(axeSource);
    return page.evaluate(async () => {
      const results = await window.axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'] },
      });
      return {
        passes: results.passes.length,
        violations: results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`),
      };
    });
  };
  for (const row of AuditRows) {
    for (const tag of AuditLanguages) {
      await t.test(`${row.name}, ${tag}`, async () => {
        await page.setViewport(row.viewport);
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: row.scheme }]);
        await page.goto(`${server.url}?lang=${tag}`);
        await page.waitForSelector('html[data-ready="true"]');
        const fresh = await audit();
        await typeQuestion(Question);
        await page.click('#velmarch');
        await page.click('#consult');
        await answerHasCome();
        const answered = await audit();
        assert.deepEqual(fresh.violations, [], 'the fresh page');
        assert.deepEqual(answered.violations, [], 'the answered page');
        assert.ok(fresh.passes > 10 && answered.passes > 10, 'the rules ran');
      });
    }
  }
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
  await page.setViewport({ width: 480, height: 560 });
  await open();
});

test('names every control for assistive technology', async () => {
  await reset();
  const snapshot = await page.accessibility.snapshot({ interestingOnly: true });
  const named = [];
  const walk = (node) => {
    named.push([node.role, node.name]);
    (node.children ?? []).forEach(walk);
  };
  walk(snapshot);
  for (const [role, name] of [['button', 'Consult'], ['button', 'Erase'], ['checkbox', 'Velmarch references'], ['textbox', 'Answer'], ['textbox', 'Question']])
    assert.ok(named.some(([r, n]) => r === role && n === name), `${role} "${name}" in ${JSON.stringify(named)}`);
  assert.equal(await page.$eval('#announcer', (r) => r.getAttribute('aria-live')), 'polite');
});

test('holds to its Content-Security-Policy', async () => {
  await reset();
  const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
  assert.match(policy, /default-src 'self'/);
  const blocked = await page.evaluate(async () => {
    const violations = [];
    document.addEventListener('securitypolicyviolation', (event) => violations.push(event.effectiveDirective));
    const inline = document.createElement('script');
    inline.textContent = 'window.inlineScriptRan = true;';
    document.head.append(inline);
    let fetched = 'sent';
    try {
      await fetch('http://127.0.0.2:9/');
    } catch (error) {
      fetched = error.name;
    }
    // The browser reports each refusal as an event of its own, after the refusal itself.
    for (let waited = 0; waited < 5000 && violations.length < 2; waited += 20)
      await new Promise((resolve) => setTimeout(resolve, 20));
    return { inlineScriptRan: window.inlineScriptRan === true, fetched, violations: violations.sort() };
  });
  assert.deepEqual(blocked, {
    inlineScriptRan: false,
    fetched: 'TypeError',
    violations: ['connect-src', 'script-src-elem'],
  });
});

test('keeps nothing of the question', async () => {
  await reset();
  await typeQuestion('a secret plot twist');
  await page.click('#consult');
  await reset();
  assert.equal((await state()).question, '', 'a reload brings no question back');
  const stored = await page.evaluate(async () => {
    const cached = [];
    for (const name of await caches.keys()) {
      for (const request of await (await caches.open(name)).keys()) cached.push(new URL(request.url).pathname);
    }
    return { local: localStorage.length, session: sessionStorage.length, cookies: document.cookie, cached };
  });
  assert.equal(stored.local + stored.session, 0);
  assert.equal(stored.cookies, '');
  const files = ['/', '/index.html', '/manifest.webmanifest', '/ostrevan.svg', '/ostrevan-192.png', '/ostrevan-512.png',
    '/han-readings.bin'];
  const ownFile = (file) => files.includes(file) || /^\/words-[\w-]+\.json$/.test(file);
  assert.deepEqual(stored.cached.filter((file) => !ownFile(file)), [], 'the cache holds only the page\'s files');
});

test('can be installed as an app', async () => {
  await reset();
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  const { errors, data } = await session.send('Page.getAppManifest');
  await session.detach();
  assert.deepEqual(installabilityErrors, []);
  assert.deepEqual(errors, []);
  assert.equal(JSON.parse(data).name, await page.title());
});

// The page's words in every language, as the build put them inside the page.
const pageWords = JSON.parse(readFileSync(path.join(pageDirectory, '..', 'web-parts', 'page-words.json'), 'utf8'));
const languages = Object.keys(pageWords).filter((tag) => tag !== 'en');

// Text as the page shows it: a prefix joined to its word by a tatweel is followed by a no-break
// space, so that no line ends between them.
const asShown = (text) => text.replace(/\u0640 (?=\S)/gu, '\u0640\u00a0');

// What ostrevan-consult answers in a language, as a field shows it.
function consultAnswerIn(tag, text, reference) {
  const options = [`--language=${tag}`, ...(reference ? ['-r'] : []), '--', text];
  return asShown(execFileSync(consultProgram, options, { encoding: 'utf8' }).replace(/\n$/, ''));
}

const shownWords = () =>
  page.evaluate(() => ({
    lang: document.documentElement.lang,
    dir: document.documentElement.dir,
    title: document.title,
    consult: document.getElementById('consult').textContent,
    clear: document.getElementById('clear').textContent,
    velmarch: document.getElementById('velmarch-label').textContent,
    question: document.getElementById('question').getAttribute('aria-label'),
    answer: document.getElementById('answer').value,
  }));

const answerHasCome = () => page.waitForFunction(() => document.getElementById('answer').value.includes('\n1) '));

// The language the answer field is marked with, if any, and the direction it runs in.
const answerLanguage = (tab) =>
  tab.$eval('#answer', (field) => ({
    lang: field.lang,
    direction: getComputedStyle(field).direction,
    unicodeBidi: getComputedStyle(field).unicodeBidi,
  }));

test('speaks the language the address names, and answers in it as ostrevan-consult does', async () => {
  assert.equal(languages.length, 20);
  for (const tag of languages) {
    await page.goto(`${server.url}?lang=${tag}`);
    await page.waitForSelector('html[data-ready="true"]');
    const words = pageWords[tag];
    assert.deepEqual(await shownWords(), {
      lang: tag,
      dir: words.dir,
      title: words.title,
      consult: words.consultCaption.replace('&', ''),
      clear: words.clearCaption.replace('&', ''),
      velmarch: words.velmarchCaption.replace('&', ''),
      question: words.questionName,
      answer: words.welcome.join('\n'),
    });
    await typeQuestion('Hello world');
    await page.click('#velmarch');
    await page.click('#consult');
    await answerHasCome();
    assert.equal((await state()).answer, consultAnswerIn(tag, 'Hello world', true), tag);
    assert.deepEqual(await answerLanguage(page), { lang: '', direction: words.dir, unicodeBidi: 'normal' }, `${tag}: the answer in the page's language and direction`);
  }
  await page.goto(`${server.url}?lang=xx`);
  await page.waitForSelector('html[data-ready="true"]');
  assert.equal((await shownWords()).lang, 'en', 'an unknown language gets English');
  assert.equal((await state()).answer, Welcome);
});

// In Arabic the page runs right to left and the whole window mirrors: each command stands as far
// from its bar's right edge as it stands from the left in English, and the fields' text margins
// swap sides with their scroll bars.
test('mirrors its layout in Arabic, and shows Japanese and Arabic whole on a phone', async () => {
  await page.setViewport({ width: 1280, height: 800 });
  const measure = () =>
    page.evaluate(() => {
      const within = { consult: 'panel2', clear: 'panel2', 'velmarch-label': 'panel2', answer: 'panel1', panel2: 'panel1' };
      const boxes = Object.entries(within).map(([id, parent]) => {
        const r = document.getElementById(id).getBoundingClientRect();
        const p = document.getElementById(parent).getBoundingClientRect();
        return { id, fromLeft: r.left - p.left, fromRight: p.right - r.right, top: r.top - p.top, width: r.width };
      });
      const style = getComputedStyle(document.getElementById('answer'));
      return { boxes, padding: [parseFloat(style.paddingLeft), parseFloat(style.paddingRight)] };
    });
  try {
    await open();
    const english = await measure();
    await page.goto(`${server.url}?lang=ar`);
    await page.waitForSelector('html[data-ready="true"]');
    const arabic = await measure();
    english.boxes.forEach((box, i) => {
      const mirrored = arabic.boxes[i];
      assert.ok(Math.abs(mirrored.fromRight - box.fromLeft) < 0.5, `${box.id} from the right: ${mirrored.fromRight}, English from the left: ${box.fromLeft}`);
      assert.ok(Math.abs(mirrored.top - box.top) < 0.5, `${box.id} from the top`);
      assert.ok(Math.abs(mirrored.width - box.width) < 0.5, `${box.id} width`);
    });
    assert.deepEqual(arabic.padding, [...english.padding].reverse(), 'the text margins swap sides');
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
    for (const tag of ['ja', 'ar']) {
      await page.goto(`${server.url}?lang=${tag}`);
      await page.waitForSelector('html[data-ready="true"]');
      assert.ok(
        await page.evaluate(() => document.scrollingElement.scrollWidth <= document.documentElement.clientWidth),
        'no sideways scrolling',
      );
      await typeQuestion('Hello world');
      await page.click('#consult');
      await answerHasCome();
      await page.screenshot({ path: path.join(screenshots, `ostrevan-web-phone-${tag}.png`) });
    }
  } finally {
    await page.setViewport({ width: 480, height: 560 });
    await open();
  }
});

test('follows the browser\'s languages: pt-PT gets Brazilian Portuguese', async () => {
  const session = await page.createCDPSession();
  const userAgent = await browser.userAgent();
  try {
    await session.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: 'pt-PT' });
    await open();
    assert.equal((await shownWords()).lang, 'pt-BR');
    await session.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: 'xx,ko' });
    await open();
    assert.equal((await shownWords()).lang, 'ko');
  } finally {
    await session.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: 'en-US' });
    await session.detach();
  }
  await open();
  assert.equal((await shownWords()).lang, 'en');
});

// Each row: what the address's ?lang= says, and the language the page then speaks in a browser set
// to Arabic. A name Ostrevan does not know is passed over and the browser's languages choose; a tag
// is read as the browser reads one, so legacy and differently written tags find their language.
const AddressRows = [
  ['arabic', 'ar'],
  ['klingon', 'ar'],
  ['zz-ZZ', 'ar'],
  ['', 'ar'],
  ['in', 'ar'], // Indonesian's legacy tag, a language Ostrevan does not speak
  ['en', 'en'],
  ['EN-gb', 'en'],
  ['iw', 'he'],
  ['iw-IL', 'he'],
  ['ji', 'ar'], // Yiddish: not Hebrew, for all its letters
  ['cmn-Hant-TW', 'zh-TW'],
  ['zh_TW', 'zh-TW'],
  ['de', 'de'],
];

test('passes over a ?lang= it does not know, for the browser\'s languages, and reads legacy tags', async () => {
  const session = await page.createCDPSession();
  const userAgent = await browser.userAgent();
  try {
    await session.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: 'ar' });
    for (const [asked, tag] of [[null, 'ar'], ...AddressRows]) {
      await page.goto(asked === null ? server.url : `${server.url}?lang=${encodeURIComponent(asked)}`);
      await page.waitForSelector('html[data-ready="true"]');
      assert.equal((await shownWords()).lang, tag, `?lang=${asked}`);
    }
  } finally {
    await session.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: 'en-US' });
    await session.detach();
  }
  await open();
});

// The languages whose letters the window's 12 and 13 pixels make hard to read on a desktop.
const LargerOnDesktop = ['ar', 'he', 'th', 'ja', 'zh-CN', 'zh-TW', 'ko'];

test('gives Arabic, Hebrew, Thai, Chinese, Japanese and Korean 14 pixels on a desktop, each caption inside its control', async (t) => {
  await page.setViewport({ width: 1280, height: 800 });
  try {
    for (const tag of ['en', ...LargerOnDesktop]) {
      await t.test(tag, async () => {
        await page.goto(`${server.url}?lang=${tag}`);
        await page.waitForSelector('html[data-ready="true"]');
        const shown = await page.evaluate(() => {
          const size = (selector) => parseFloat(getComputedStyle(document.querySelector(selector)).fontSize);
          return {
            sizes: ['#question', '#answer', '#consult', '#clear', '#velmarch-label > span'].map(size),
            // As the phones' check measures a caption: wider than its control, it is cut.
            cut: ['consult', 'clear', 'velmarch-label'].filter((id) => {
              const control = document.getElementById(id);
              return control.scrollWidth > control.clientWidth;
            }),
          };
        });
        const least = tag === 'en' ? 12 : 14;
        assert.ok(shown.sizes.every((size) => size >= least), `${tag}: text of ${shown.sizes.join(', ')} px`);
        if (tag === 'en') assert.deepEqual(shown.sizes, [13, 13, 12, 12, 12], 'English keeps the window\'s sizes');
        assert.deepEqual(shown.cut, [], `${tag}: captions wider than their controls`);
        // The window's sizes, which a page that runs right to left mirrors within each parent.
        const l = await layout();
        const mirrored = pageWords[tag].dir === 'rtl';
        const placed = (box, parentWidth) => (mirrored ? { ...box, left: parentWidth - box.left - box.width } : box);
        const parents = { panel1: l.client.width, question: l.client.width, panel2: l.shown.panel1.width, answer: l.shown.panel1.width };
        const docked = Object.fromEntries(Object.entries(l.shown).map(([name, box]) => [name, placed(box, parents[name])]));
        assert.deepEqual(l.commands.map((box) => placed(box, l.shown.panel2.width)), l.bounds, `${tag}: the commands keep the window's sizes`);
        assert.deepEqual(docked, l.expected, `${tag}: the docked areas keep the window's sizes`);
        await typeQuestion(Question);
        await page.click('#velmarch');
        await page.click('#consult');
        await answerHasCome();
        await page.evaluate(() => document.activeElement.blur());
        if (tag !== 'en') await page.screenshot({ path: path.join(screenshots, `ostrevan-web-1280x800-${tag}.png`) });
      });
    }
  } finally {
    await page.setViewport({ width: 480, height: 560 });
    await open();
  }
});

// Each row: the Arabic reference sentence the page's words give, and so whether it holds a prefix
// joined by a tatweel to the word after it. The catalogue's own wording may or may not have one.
const arabicWords = JSON.parse(readFileSync(path.join(pageDirectory, 'words-ar.json'), 'utf8'));
const PrefixRows = [
  { name: 'the catalogue\'s own wording', reference: arabicWords.reference },
  { name: 'a prefix before the name', reference: 'انظر أيضًا DICTIONARY OF PHILOSOPHY لـ Velmarch، الصفحة %1$d، العمود %2$d، بدءًا من السطر %3$d تقريبًا.' },
  { name: 'two prefixes', reference: 'استعن بـ DICTIONARY OF PHILOSOPHY لـ Velmarch، الصفحة %1$d، العمود %2$d، بدءًا من السطر %3$d تقريبًا.' },
  { name: 'no prefix', reference: 'انظر أيضًا قاموس Velmarch الفلسفي DICTIONARY OF PHILOSOPHY، الصفحة %1$d، العمود %2$d، بدءًا من السطر %3$d تقريبًا.' },
];

test('keeps a prefix joined by a tatweel on the line of its word, whatever the wording', async (t) => {
  for (const row of PrefixRows) {
    await t.test(row.name, async () => {
      const words = { ...arabicWords, reference: row.reference };
      const context = await browser.createBrowserContext();
      try {
        const tab = await context.newPage();
        await tab.setViewport({ width: 390, height: 844 });
        await tab.setRequestInterception(true);
        tab.on('request', (request) =>
          /\/words-ar\.json$/.test(request.url())
            ? request.respond({ contentType: 'application/json', body: JSON.stringify(words) })
            : request.continue(),
        );
        await tab.goto(`${server.url}?lang=ar`);
        await tab.waitForSelector('html[data-ready="true"]');
        await tab.click('#question');
        await tab.keyboard.type('Hello world');
        await tab.click('#velmarch');
        await tab.click('#consult');
        await tab.waitForFunction(() => document.getElementById('answer').value.includes('\n1) '));
        const engine = await answerWithWords(pageDirectory, words, 'Hello world', true);
        const shown = await tab.$eval('#answer', (field) => field.value);
        assert.equal(shown, asShown(engine), 'the engine\'s answer, each such prefix\'s space a no-break one');
        const prefixes = row.reference.match(/\u0640 /g)?.length ?? 0;
        assert.equal((shown.match(/\u0640\u00a0/g) ?? []).length, prefixes, 'every prefix joined, and nothing else');
        if (row === PrefixRows[1]) await tab.screenshot({ path: path.join(screenshots, 'ostrevan-web-390x844-ar-reference.png') });
        if (prefixes === 0) return;
        // The widths, from 420 pixels down to 120, at which a line ends between a prefix and its
        // word, for the last line of the answer laid out in the answer field's font.
        const splits = (line) =>
          tab.evaluate((line) => {
            const probe = document.createElement('div');
            probe.dir = 'rtl';
            probe.lang = 'ar';
            probe.style.cssText = `position: absolute; top: 0; left: 0; visibility: hidden; white-space: pre-wrap; font: ${getComputedStyle(document.getElementById('answer')).font}`;
            const text = document.createTextNode(line);
            probe.append(text);
            document.body.append(probe);
            const top = (at) => {
              const range = document.createRange();
              range.setStart(text, at);
              range.setEnd(text, at + 1);
              return range.getClientRects()[0].top;
            };
            const found = [];
            for (let width = 420; width >= 120; --width) {
              probe.style.width = `${width}px`;
              for (let at = line.indexOf('\u0640'); at >= 0; at = line.indexOf('\u0640', at + 1))
                if (Math.abs(top(at) - top(at + 2)) > 1) found.push(width);
            }
            probe.remove();
            return found;
          }, line);
        const lastLine = (text) => text.slice(text.lastIndexOf('\n') + 1);
        assert.deepEqual(await splits(lastLine(shown)), [], 'no line ends after a prefix');
        assert.ok((await splits(lastLine(engine))).length > 0, 'with an ordinary space, some width would end a line there');
      } finally {
        await context.close();
      }
    });
  }
});

// Each row: a language whose words the page cannot fetch, the direction the page runs in, and the
// screenshots of its English answer under the notice. The notice is in the page's language; the
// answer under it is marked as English and runs left to right, whichever way the page runs.
const FallbackRows = [
  { tag: 'fr', dir: 'ltr', viewports: [] },
  { tag: 'ar', dir: 'rtl', viewports: [{ width: 1280, height: 800 }, { width: 390, height: 844, isMobile: true, hasTouch: true }] },
];

test('without its language\'s file, says so where the answer goes and answers in English, left to right', async (t) => {
  for (const row of FallbackRows) {
    for (const viewport of [{ width: 480, height: 560 }, ...row.viewports]) {
      await t.test(`${row.tag} at ${viewport.width}x${viewport.height}`, async () => {
        // A context of its own, whose page no service worker has taken charge of yet.
        const context = await browser.createBrowserContext();
        try {
          const other = await context.newPage();
          await other.setRequestInterception(true);
          other.on('request', (request) => (/\/words-/.test(request.url()) ? request.abort() : request.continue()));
          await other.setViewport(viewport);
          await other.goto(`${server.url}?lang=${row.tag}`);
          await other.waitForSelector('html[data-ready="true"]');
          await other.click('#question');
          await other.keyboard.type(Question);
          await other.click('#velmarch');
          await other.click('#consult');
          await other.waitForFunction(() => document.getElementById('answer').value.includes('\n1) '));
          assert.equal(
            await other.$eval('#answer', (field) => field.value),
            `${pageWords[row.tag].languageOffline}\n\n${consultAnswer(Question, true)}`,
          );
          assert.equal(await other.$eval('html', (html) => getComputedStyle(html).direction), row.dir, 'the page\'s direction');
          assert.deepEqual(await answerLanguage(other), { lang: 'en', direction: 'ltr', unicodeBidi: 'plaintext' }, 'the answer\'s');
          assert.deepEqual(
            await other.$eval('#announcer', (region) => [...region.childNodes].map((node) => [node.textContent, node.lang ?? null])),
            [[`${pageWords[row.tag].languageOffline}\n\n`, null], [consultAnswer(Question, true), 'en']],
            'the announcement: the notice in the page\'s language, the answer in English',
          );
          if (viewport.width !== 480) {
            await other.evaluate(() => document.activeElement.blur());
            const name = `ostrevan-web-${viewport.width}x${viewport.height}-${row.tag}-english-answer.png`;
            await other.screenshot({ path: path.join(screenshots, name) });
          }
        } finally {
          await context.close();
        }
      });
    }
  }
});

test('saves a screenshot at a desktop size', async () => {
  await page.setViewport({ width: 1280, height: 800 });
  await reset();
  await typeQuestion(Question);
  await page.click('#velmarch');
  await page.click('#consult');
  await page.evaluate(() => document.activeElement.blur());
  await page.screenshot({ path: path.join(screenshots, 'ostrevan-web-1280x800.png') });
  await page.setViewport({ width: 480, height: 560 });
});

// The names of the files the service worker of `scope` keeps, once they include all of `names`.
async function keptOnceHeld(tab, scope, names) {
  const held = await tab.waitForFunction(
    async (scope, names) => {
      const name = `ostrevan ${scope} kept`;
      if (!(await caches.has(name))) return false;
      const kept = (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname.split('/').pop());
      return names.every((file) => kept.includes(file)) && kept.sort();
    },
    { polling: 50 },
    scope,
    names,
  );
  return held.jsonValue();
}

// Each row: the browser's languages and the address's language, if any; whether the page then has
// the service worker keep the Han readings; and so whether a Chinese question asked with the server
// stopped, never asked before, gets its answer or the notice in the answer's place.
const KeepRows = [
  { name: 'browser languages English and Japanese', languages: 'en-US,ja', keeps: true },
  { name: 'browser languages English and Korean', languages: 'en-US,ko', keeps: false },
  { name: 'browser languages English alone', languages: 'en-US', keeps: false },
  { name: 'English, with ?lang=zh-TW', languages: 'en-US', lang: 'zh-TW', keeps: true },
];

test('keeps the Han readings where a writer is likely to need them, and says so offline where it has not', async (t) => {
  const chinese = '\u6211\u7684\u53cd\u6d3e\u4e3a\u4ec0\u4e48\u8fd9\u4e48\u65e0\u804a\uff1f';
  const tables = ['han-readings.bin'];
  for (const row of KeepRows) {
    await t.test(row.name, async () => {
      // A server and a browser context of the row's own, so that no cache holds the readings at
      // first.
      const own = await servePage(pageDirectory);
      const context = await browser.createBrowserContext();
      try {
        const tab = await context.newPage();
        const session = await tab.createCDPSession();
        await session.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: row.languages });
        const address = row.lang ? `${own.url}?lang=${row.lang}` : own.url;
        const visit = async () => {
          await tab.goto(address);
          await tab.waitForSelector('html[data-keeps-tables]');
        };
        // One visit, after which the language's words are kept too.
        await visit();
        assert.equal(await tab.$eval('html', (html) => html.dataset.keepsTables), String(row.keeps), 'the page\'s decision');
        const tag = await tab.evaluate(() => document.documentElement.lang);
        const awaited = [...(row.keeps ? tables : []), ...(tag === 'en' ? [] : [`words-${tag}.json`])];
        const kept = await keptOnceHeld(tab, own.url, awaited);
        assert.deepEqual(kept.filter((name) => name.endsWith('.bin')), row.keeps ? tables : [], 'the readings kept');
        await stopServer(own);
        await visit();
        const welcome = await tab.$eval('#answer', (field) => field.value);
        await tab.click('#question');
        await tab.keyboard.type(chinese);
        await tab.click('#consult');
        await tab.waitForFunction((before) => document.getElementById('answer').value !== before, {}, welcome);
        const shown = await tab.evaluate(() => ({
          question: document.getElementById('question').value,
          answer: document.getElementById('answer').value,
          announced: document.getElementById('announcer').textContent,
        }));
        const answer = row.keeps ? consultAnswerIn(tag, chinese, false) : pageWords[tag].tableOffline;
        assert.deepEqual(shown, { question: chinese, answer, announced: answer });
      } finally {
        await context.close();
        own.child.kill();
      }
    });
  }
});

test('answers offline after the first load, with the server stopped', async () => {
  await open();
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((resolve) => setTimeout(resolve, 50));
  });
  // A Chinese question once online, so that the Han readings are kept.
  const chinese = '\u5979\u53bb\u54ea\u513f\u4e86\uff1f';
  await typeQuestion(chinese);
  await page.click('#consult');
  await answerArrives();
  // And a page in Japanese once online, so that its words are kept.
  await page.goto(`${server.url}?lang=ja`);
  await page.waitForSelector('html[data-ready="true"]');
  await typeQuestion('Hello world');
  await page.click('#consult');
  await answerHasCome();
  await stopServer();
  await page.goto(`${server.url}?lang=ja`);
  await page.waitForSelector('html[data-ready="true"]', { timeout: 10000 });
  await typeQuestion('Hello world');
  await page.click('#consult');
  await answerHasCome();
  assert.equal((await state()).answer, consultAnswerIn('ja', 'Hello world', false), 'the kept words answer offline');
  await page.goto(server.url);
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]', { timeout: 10000 });
  await typeQuestion('Where did the network go?');
  await page.click('#consult');
  assert.equal((await state()).answer, consultAnswer('Where did the network go?', false));
  await reset();
  await typeQuestion(chinese);
  await page.click('#consult');
  await answerArrives();
  assert.equal((await state()).answer, consultAnswer(chinese, false), 'the kept readings answer offline');
});

// A consultation in a tab of its own: the question put in as typed, the check box set, Consult
// clicked; gives the answer once the field has changed.
async function ask(tab, text, reference = false) {
  const before = await tab.$eval('#answer', (field) => field.value);
  await tab.evaluate((text) => {
    const field = document.getElementById('question');
    field.value = text;
    field.dispatchEvent(new Event('input'));
  }, text);
  if ((await tab.$eval('#velmarch', (box) => box.checked)) !== reference) await tab.click('#velmarch');
  await tab.click('#consult');
  await tab.waitForFunction((before) => document.getElementById('answer').value !== before, {}, before);
  return tab.$eval('#answer', (field) => field.value);
}

async function visit(tab, address) {
  await tab.goto(address);
  await tab.waitForSelector('html[data-ready="true"]');
}

test('one visit is enough: with the server stopped, the page answers in its language and with the Han readings its questions used', async () => {
  const own = await serveFolder(pageDirectory);
  const context = await browser.createBrowserContext();
  const chinese = '\u6211\u7684\u53cd\u6d3e\u4e3a\u4ec0\u4e48\u8fd9\u4e48\u65e0\u804a\uff1f';
  try {
    const tab = await context.newPage();
    await tab.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
    await visit(tab, `${own.url}?lang=ar`);
    const questions = [['Hello world', false], [chinese, false], ['Hello world', true]];
    for (const [text, reference] of questions)
      assert.equal(await ask(tab, text, reference), consultAnswerIn('ar', text, reference), `online: ${text}`);
    // An Arabic page in a browser set to English does not keep the Han readings ahead: they are
    // kept because the question used them.
    assert.equal(await tab.$eval('html', (html) => html.dataset.keepsTables), 'false');
    assert.deepEqual(await keptOnceHeld(tab, own.url, ['words-ar.json', 'han-readings.bin']), ['han-readings.bin', 'words-ar.json']);
    await own.stop();
    await tab.reload();
    await tab.waitForSelector('html[data-ready="true"]');
    for (const [text, reference] of questions.reverse())
      assert.equal(await ask(tab, text, reference), consultAnswerIn('ar', text, reference), `offline: ${text}`);
  } finally {
    await context.close();
    await own.stop();
  }
});

// Two copies of the page on one origin, build A in /a/ and build B in /b/, as a host that serves
// every project from one address has them: each keeps its own files in caches named after its own
// scope, fetches only its own files, and opens and answers offline after a visit to the other.
test('two copies on one origin keep apart: each its own caches and its own files, each offline', async () => {
  const root = mkdtempSync(path.join(tmpdir(), 'ostrevan-two-copies-'));
  const context = await browser.createBrowserContext();
  const own = await serveFolder(root);
  try {
    const a = otherBuild(pageDirectory, path.join(root, 'a'), 'de');
    cpSync(pageDirectory, path.join(root, 'b'), { recursive: true });
    const b = { build: workerOf(pageDirectory).build, words: JSON.parse(readFileSync(path.join(pageDirectory, 'words-de.json'), 'utf8')) };
    assert.notEqual(a.build, b.build);
    const copies = [
      { folder: 'a', ...a, tag: 'de', answer: await answerWithWords(pageDirectory, a.words, Question, true) },
      { folder: 'b', ...b, tag: 'fr', answer: consultAnswerIn('fr', Question, true) },
    ];
    const tab = await context.newPage();
    for (const copy of copies) {
      copy.scope = `${own.url}${copy.folder}/`;
      own.requests.length = 0;
      await visit(tab, `${copy.scope}?lang=${copy.tag}`);
      assert.equal(await ask(tab, Question, true), copy.answer, `${copy.folder}: online`);
      await keptOnceHeld(tab, copy.scope, [`words-${copy.tag}.json`]);
      const elsewhere = own.requests.filter((request) => !request.startsWith(`/${copy.folder}/`));
      assert.deepEqual(elsewhere, [], `${copy.folder}: asks for nothing of the other copy`);
    }
    const held = await tab.evaluate(async () => {
      const caches_ = {};
      for (const name of await caches.keys())
        caches_[name] = (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname).sort();
      return caches_;
    });
    const expected = {};
    for (const copy of copies) {
      const files = workerOf(path.join(root, copy.folder)).files;
      expected[`ostrevan ${copy.scope} ${copy.build}`] = ['', ...files].map((file) => `/${copy.folder}/${file}`).sort();
      expected[`ostrevan ${copy.scope} kept`] = [`/${copy.folder}/words-${copy.tag}.json`];
    }
    assert.deepEqual(held, expected, 'each copy\'s caches, by its scope, with its own files');
    await own.stop();
    for (const copy of copies) {
      await visit(tab, `${copy.scope}?lang=${copy.tag}`);
      assert.equal(await ask(tab, Question, true), copy.answer, `${copy.folder}: offline`);
    }
  } finally {
    await context.close();
    await own.stop();
    rmSync(root, { recursive: true, force: true });
  }
});

// The caches an earlier build of the page left, named before caches were named by scope: a page
// cache for each of two copies, and the kept cache they shared. A worker clears what of them is its
// own scope's, and leaves the other copy's.
test('clears what an earlier build left for its own folder, and nothing of another copy\'s', async () => {
  const root = mkdtempSync(path.join(tmpdir(), 'ostrevan-earlier-'));
  const context = await browser.createBrowserContext();
  const own = await serveFolder(root);
  try {
    cpSync(pageDirectory, path.join(root, 'a'), { recursive: true });
    writeFileSync(path.join(root, 'index.html'), '<!DOCTYPE html><title>The host</title>\n');
    const tab = await context.newPage();
    await tab.goto(own.url);
    const earlier = {
      'ostrevan-0123456789abcdef': ['a/', 'a/index.html', 'a/ostrevan.svg'],
      'ostrevan-fedcba9876543210': ['b/', 'b/index.html', 'b/ostrevan.svg'],
      'ostrevan-kept': ['a/words-de.json', 'a/cp932.bin', 'b/words-de.json', 'b/cp932.bin'],
    };
    await tab.evaluate(async (earlier, origin) => {
      for (const [name, files] of Object.entries(earlier)) {
        const cache = await caches.open(name);
        for (const file of files) await cache.put(new URL(file, origin).href, new Response(file));
      }
    }, earlier, own.url);
    await visit(tab, `${own.url}a/?lang=de`);
    await workerInCharge(tab, `${own.url}a/`, workerOf(pageDirectory).build);
    const left = await tab.evaluate(async () => {
      const found = {};
      for (const name of await caches.keys())
        if (name.startsWith('ostrevan-'))
          found[name] = (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname).sort();
      return found;
    });
    assert.deepEqual(left, {
      'ostrevan-fedcba9876543210': ['/b/', '/b/index.html', '/b/ostrevan.svg'],
      'ostrevan-kept': ['/b/cp932.bin', '/b/words-de.json'],
    });
  } finally {
    await context.close();
    await own.stop();
    rmSync(root, { recursive: true, force: true });
  }
});

// The worker in charge of `scope` is the one of `build` once that build's cache is there and no
// other of the scope's is: a worker deletes the others as it takes charge.
function workerInCharge(tab, scope, build) {
  return tab.waitForFunction(
    async (scope, build) => {
      const own = [`ostrevan ${scope} ${build}`, `ostrevan ${scope} kept`];
      const names = (await caches.keys()).filter((name) => name.startsWith(`ostrevan ${scope} `));
      const registration = await navigator.serviceWorker.getRegistration(scope);
      return names.includes(own[0]) && names.every((name) => own.includes(name)) && registration?.active?.state === 'activated';
    },
    { polling: 50 },
    scope,
    build,
  );
}

// A deploy copied file by file, as cp, scp and rsync copy: the service worker first, then the page,
// the words last. A worker whose page files are not yet all its build's does not install, and the
// one in charge stays; a worker in charge refuses a words file of another build, and answers with
// the words of its own as soon as they are there.
test('a deploy caught half-copied: the worker keeps to its own build\'s files, and the next visit after it answers with the new words', async () => {
  const root = mkdtempSync(path.join(tmpdir(), 'ostrevan-deploy-'));
  const site = path.join(root, 'site');
  const context = await browser.createBrowserContext();
  const own = await serveFolder(site);
  const copy = (folder, names) => names.forEach((name) => cpSync(path.join(folder, name), path.join(site, name)));
  try {
    const old = otherBuild(pageDirectory, path.join(root, 'old'), 'de');
    cpSync(path.join(root, 'old'), site, { recursive: true });
    const tab = await context.newPage();
    const address = `${own.url}?lang=de`;
    const oldAnswer = await answerWithWords(pageDirectory, old.words, Question, true);
    await visit(tab, address);
    assert.equal(await ask(tab, Question, true), oldAnswer, 'the old build');
    await workerInCharge(tab, own.url, old.build);
    await keptOnceHeld(tab, own.url, ['words-de.json']);

    // The new service worker alone: its install finds the old page, and fails.
    copy(pageDirectory, ['service-worker.js']);
    const installed = await tab.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      const found = new Promise((resolve) => registration.addEventListener('updatefound', () => resolve(registration.installing), { once: true }));
      await registration.update();
      const worker = await found;
      while (worker.state === 'installing') await new Promise((resolve) => worker.addEventListener('statechange', resolve, { once: true }));
      return worker.state;
    });
    assert.equal(installed, 'redundant', 'a worker whose page is not yet there does not install');
    await visit(tab, address);
    assert.match(await tab.content(), /<!-- another build -->/, 'the old page still opens');
    assert.equal(await ask(tab, `${Question} `, true), await answerWithWords(pageDirectory, old.words, `${Question} `, true));

    // Everything but the words: the new worker takes charge, and refuses the old words.
    const newBuild = workerOf(pageDirectory);
    copy(pageDirectory, [...newBuild.files, ...newBuild.kept.filter((name) => name !== 'words-de.json')]);
    await visit(tab, address);
    await workerInCharge(tab, own.url, newBuild.build);
    await visit(tab, address);
    assert.doesNotMatch(await tab.content(), /<!-- another build -->/, 'the new page');
    assert.equal(await ask(tab, Question, true), `${pageWords.de.languageOffline}\n\n${consultAnswer(Question, true)}`, 'the old words refused');

    // The words too: the next visit answers with them, and they are kept.
    copy(pageDirectory, ['words-de.json']);
    await visit(tab, address);
    assert.equal(await ask(tab, Question, true), consultAnswerIn('de', Question, true), 'the new words');
    await keptOnceHeld(tab, own.url, ['words-de.json']);
    await own.stop();
    await visit(tab, address);
    assert.equal(await ask(tab, `${Question} `, true), consultAnswerIn('de', `${Question} `, true), 'the new words offline');
  } finally {
    await context.close();
    await own.stop();
    rmSync(root, { recursive: true, force: true });
  }
});

// Chromium itself still calls its vendor's services now and then, whatever the flags; the proxy
// answers those too, so nothing leaves the machine, and they are told apart by their hosts.
const BrowserServices = /(^|\.)(google\.com|googleapis\.com|gvt1\.com|gstatic\.com)(:\d+)?$/;

test('makes no request beyond 127.0.0.1', () => {
  assert.ok(requested.length > 0);
  const elsewhere = requested.filter((url) => new URL(url).origin !== origin);
  assert.deepEqual(elsewhere, [], 'the page asks only its own server');
  const host = (request) => (request.startsWith('CONNECT ') ? request.slice(8) : new URL(request).host);
  const notBrowser = leaving.filter((request) => !BrowserServices.test(host(request)));
  assert.deepEqual(notBrowser, [], 'nothing else tried to leave the machine');
  console.log(`${requested.length} requests from the page, all to ${origin}; ${leaving.length} of the browser's own held back`);
});
