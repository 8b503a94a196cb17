// The page's figures, measured, not asserted: what it transfers (each file compressed with gzip
// and with Brotli, as a static host would send it), the time from navigation to the first possible
// consultation in headless Chromium (a first visit and a visit the service worker serves), and the
// time from a click on Consult to the answer for 1 MB of pasted text.
//
//   node benchmark.mjs PAGE-DIRECTORY [ROUNDS]

import { spawn } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const [pageDirectory, roundsArgument] = process.argv.slice(2);
const rounds = Number(roundsArgument ?? 20);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

// The double-byte code-page tables are fetched only when a question needs one, so they are counted
// apart from the first load.
const onDemand = /^cp\d+\.bin$/;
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
console.log(`fetched when a question first needs it, gzip: ${tables.sort().join(', ')}`);

const server = spawn(process.execPath, [path.join(here, '..', 'serve.mjs'), pageDirectory, '0'], {
  stdio: ['ignore', 'pipe', 'inherit'],
});
const url = await new Promise((resolve) =>
  server.stdout.once('data', (line) => resolve(/http:\/\/127\.0\.0\.1:\d+\//.exec(String(line))[0])),
);
const profile = mkdtempSync(path.join(tmpdir(), 'ostrevan-chromium-'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--proxy-server=http://127.0.0.1:9', '--proxy-bypass-list=127.0.0.1'],
});

try {
  // Navigation start to the moment the page's script has wired Consult to the engine.
  const ready = async (page) => {
    await page.goto(url);
    await page.waitForSelector('html[data-ready="true"]');
    return page.evaluate(() => performance.getEntriesByName('ostrevan-ready')[0].startTime);
  };
  const first = [];
  const served = [];
  for (let i = 0; i < rounds; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    first.push(await ready(page));
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      while (!navigator.serviceWorker.controller) await new Promise((resolve) => setTimeout(resolve, 20));
    });
    served.push(await ready(page));
    await context.close();
  }
  const figures = (times) => `median ${median(times).toFixed(1)} ms, fastest ${Math.min(...times).toFixed(1)} ms`;
  console.log(`navigation to first possible consultation: ${figures(first)} on a first visit; ${figures(served)} from the service worker's cache (${rounds} rounds; goal: under 150 ms)`);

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
  server.kill();
  rmSync(profile, { recursive: true, force: true });
}
