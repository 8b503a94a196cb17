// The page's figures, measured, not asserted: what it transfers (each file compressed with gzip
// and with Brotli, as a static host would send it), the time from navigation to the first possible
// consultation in headless Chromium (a first visit and a visit the service worker serves) beside
// the same for a plain page with the same five controls and no engine (bench/baselines/plain-page,
// with the page's own style sheet), where that time goes, and the time from a click on Consult to
// the answer for 1 MB of pasted text.
//
//   node benchmark.mjs PAGE-DIRECTORY [ROUNDS]

import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { servePage } from './serve-page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [pageDirectory, roundsArgument] = process.argv.slice(2);
const rounds = Number(roundsArgument ?? 20);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

// What the page fetches only when it needs it, counted apart from the first load: the Han
// readings, or a language's words.
const onDemand = /^(han-readings\.bin|words-[\w-]+\.json)$/;
const sizes = (name) => {
  const data = readFileSync(path.join(pageDirectory, name));
  return {
    raw: data.length,
    gzip: gzipSync(data, { level: 9 }).length,
    brotli: brotliCompressSync(data, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
  };
};
let raw = 0;
let gzip = 0;
let brotli = 0;
const tables = [];
for (const name of readdirSync(pageDirectory)) {
  const size = sizes(name);
  if (onDemand.test(name)) {
    tables.push(`${name} ${kib(size.gzip)}`);
    continue;
  }
  raw += size.raw;
  gzip += size.gzip;
  brotli += size.brotli;
}
console.log(`transferred on the first load: ${kib(raw)} as they are, ${kib(gzip)} gzip, ${kib(brotli)} Brotli (goal: under 150 KB compressed)`);
console.log(`fetched only when a question or the page's language needs it, gzip: ${tables.sort().join(', ')}`);

// The plain page's files, with the page's style sheet (which the page carries inside it) beside them.
const plainDirectory = mkdtempSync(path.join(tmpdir(), 'ostrevan-plain-page-'));
const baseline = path.join(here, '..', '..', 'bench', 'baselines', 'plain-page');
for (const name of readdirSync(baseline)) copyFileSync(path.join(baseline, name), path.join(plainDirectory, name));
copyFileSync(path.join(pageDirectory, '..', 'web-parts', 'page.css'), path.join(plainDirectory, 'page.css'));

const server = await servePage(pageDirectory);
const plainServer = await servePage(plainDirectory);
const url = server.url;
const profile = mkdtempSync(path.join(tmpdir(), 'ostrevan-chromium-'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--proxy-server=http://127.0.0.1:9', '--proxy-bypass-list=127.0.0.1'],
});

try {
  // Navigation start to the moment the page's script has wired Consult to the engine, and on the
  // way there: the HTML's arrival and parsing, each file's arrival, the script's start and the
  // engine's readiness (the page's marks; the plain page has only the last).
  const ready = async (page, address) => {
    await page.goto(address);
    await page.waitForSelector('html[data-ready="true"]');
    await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
    return page.evaluate(() => {
      const at = {};
      const [navigation] = performance.getEntriesByType('navigation');
      at['HTML arrived'] = navigation.responseEnd;
      at['HTML parsed'] = navigation.domInteractive;
      for (const entry of performance.getEntriesByType('resource'))
        at[`${entry.name.split('/').pop()} arrived`] = entry.responseEnd;
      at['first paint'] = performance.getEntriesByName('first-contentful-paint')[0].startTime;
      for (const mark of performance.getEntriesByType('mark'))
        if (mark.name.startsWith('ostrevan-')) at[mark.name] = mark.startTime;
      return at;
    });
  };
  // The page in English and in Japanese, which fetches its words as it starts.
  const pages = [
    { name: 'the page', url, goal: 1.25, first: [], served: [] },
    { name: 'the plain page', url: plainServer.url, first: [], served: [] },
    { name: 'the page in Japanese', url: `${url}?lang=ja`, goal: 1.35, first: [], served: [] },
  ];
  // The two are measured alternately, round by round, so that the machine's load falls on both.
  for (let i = 0; i < rounds; ++i) {
    for (const measured of pages) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      measured.first.push(await ready(page, measured.url));
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        while (!navigator.serviceWorker.controller) await new Promise((resolve) => setTimeout(resolve, 20));
      });
      measured.served.push(await ready(page, measured.url));
      await context.close();
    }
  }
  const readyTimes = (visits) => visits.map((at) => at['ostrevan-ready']);
  const figures = (times) => `median ${median(times).toFixed(1)} ms, fastest ${Math.min(...times).toFixed(1)} ms`;
  for (const measured of pages) {
    console.log(`navigation to first possible consultation, ${measured.name}: ${figures(readyTimes(measured.first))} on a first visit; ${figures(readyTimes(measured.served))} from the service worker's cache (${rounds} rounds)`);
  }
  for (const measured of pages.filter((page) => page.goal)) {
    for (const visit of ['first', 'served']) {
      const ratio = median(readyTimes(measured[visit])) / median(readyTimes(pages[1][visit]));
      console.log(`  ratio of the medians, ${measured.name}, ${visit === 'first' ? 'first visit' : 'from the service worker'}: ${ratio.toFixed(2)} (goal: at most ${measured.goal})`);
      // The page lays itself out before it is ready (its text margins follow the fields' sizes);
      // the plain page only at its first paint. So the first paint compares the two whole.
      const painted = (visits) => visits.map((at) => at['first paint']);
      const paintRatio = median(painted(measured[visit])) / median(painted(pages[1][visit]));
      console.log(`    and of the first paint's: ${paintRatio.toFixed(2)}`);
    }
  }
  for (const measured of pages) {
    for (const visit of ['first', 'served']) {
      const events = Object.keys(measured[visit][0]).filter((event) => measured[visit].every((at) => event in at));
      const medians = events.map((event) => [event, median(measured[visit].map((at) => at[event]))]).sort((a, b) => a[1] - b[1]);
      console.log(`  where the time goes, ${measured.name}, ${visit === 'first' ? 'first visit' : 'from the service worker'} (medians): ${medians.map(([event, time]) => `${event} ${time.toFixed(1)}`).join(', ')}`);
    }
  }

  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]');
  const times = await page.evaluate((rounds) => {
    const question = document.getElementById('question');
    const line = 'My hero will not leave the tavern, and the plot waits outside in the rain. \u00e9\u20ac\n';
    // Put in as a paste leaves it; a simulated paste of 1 MB takes the browser minutes.
    question.value = line.repeat(Math.ceil(1048576 / line.length)).slice(0, 1048576);
    question.dispatchEvent(new Event('input'));
    const consult = document.getElementById('consult');
    const velmarch = document.getElementById('velmarch');
    const result = [];
    for (let i = 0; i < rounds; ++i) {
      velmarch.checked = i % 2 === 1; // a different answer each time, so Answer is replaced
      const start = performance.now();
      consult.click();
      result.push(performance.now() - start);
    }
    return result;
  }, rounds);
  console.log(`1 MB pasted question, click to answer: median ${median(times).toFixed(1)} ms, slowest ${Math.max(...times).toFixed(1)} ms (${rounds} rounds; goal: under 20 ms)`);
} finally {
  await browser.close();
  server.child.kill();
  plainServer.child.kill();
  rmSync(profile, { recursive: true, force: true });
  rmSync(plainDirectory, { recursive: true, force: true });
}
