// web/serve.mjs as a person runs it: its options, its usage line, what it refuses, and that it
// serves the folder it is given on the port it is given.
//
//   node --test serve.test.mjs

import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const serve = path.join(here, '..', 'serve.mjs');
const Usage = 'usage: node web/serve.mjs [--port=PORT] [FOLDER]';

// A folder to serve, and one named as an option would be, inside a folder of the test's own.
const work = mkdtempSync(path.join(tmpdir(), 'ostrevan-serve-'));
const site = path.join(work, 'site');
mkdirSync(site);
writeFileSync(path.join(site, 'index.html'), '<!DOCTYPE html><title>site</title>\n');
mkdirSync(path.join(work, '--help'));
writeFileSync(path.join(work, '--help', 'index.html'), '<!DOCTYPE html><title>dashes</title>\n');
after(() => rmSync(work, { recursive: true, force: true }));

// Each row: the arguments, and what serve.mjs does with them without serving: its exit status,
// and what its output and its error output then hold.
const Refused = [
  { args: ['--help'], status: 0, stdout: [Usage, '--port=PORT', '0 picks a free one'], stderr: [] },
  { args: ['-h'], status: 0, stdout: [Usage], stderr: [] },
  { args: ['--bogus'], status: 2, stdout: [], stderr: ['unknown option "--bogus"', Usage] },
  { args: ['-p', '80'], status: 2, stdout: [], stderr: ['unknown option "-p"', Usage] },
  { args: ['--help=yes'], status: 2, stdout: [], stderr: ['unknown option "--help=yes"', Usage] },
  { args: ['--port'], status: 2, stdout: [], stderr: ['--port needs a number', Usage] },
  { args: ['--port=abc'], status: 2, stdout: [], stderr: ['--port takes a number from 0 to 65535, not "abc"', Usage] },
  { args: ['--port=65536'], status: 2, stdout: [], stderr: ['not "65536"', Usage] },
  { args: ['--port=-1'], status: 2, stdout: [], stderr: ['not "-1"', Usage] },
  { args: [site, site], status: 2, stdout: [], stderr: ['one folder at most', Usage] },
  { args: ['--port=0', path.join(work, 'missing')], status: 1, stdout: [], stderr: [`no folder ${path.join(work, 'missing')}`, Usage] },
];

test('refuses what it does not understand, with its usage line, and --help shows the usage', () => {
  for (const row of Refused) {
    const run = spawnSync(process.execPath, [serve, ...row.args], { encoding: 'utf8', cwd: work, timeout: 10000 });
    const what = row.args.join(' ');
    assert.equal(run.status, row.status, `${what}: exit status`);
    for (const text of row.stdout) assert.ok(run.stdout.includes(text), `${what}: "${text}" in ${JSON.stringify(run.stdout)}`);
    for (const text of row.stderr) assert.ok(run.stderr.includes(text), `${what}: "${text}" in ${JSON.stringify(run.stderr)}`);
    if (row.stdout.length === 0) assert.equal(run.stdout, '', `${what}: nothing on standard output`);
    if (row.stderr.length === 0) assert.equal(run.stderr, '', `${what}: nothing on standard error`);
  }
});

// Starts serve.mjs with the arguments; resolves to the address it says it serves at.
function started(args) {
  const child = spawn(process.execPath, [serve, ...args], { cwd: work, stdio: ['ignore', 'pipe', 'pipe'] });
  const done = new Promise((resolve) => child.once('exit', resolve));
  const address = new Promise((resolve, reject) => {
    let output = '';
    child.stdout.setEncoding('utf8');
    child.stdout.on('data', (text) => {
      output += text;
      const found = /^Serving (.+) at (http:\/\/127\.0\.0\.1:\d+\/)$/m.exec(output);
      if (found) resolve({ folder: found[1], url: found[2] });
    });
    child.once('exit', (status) => reject(new Error(`serve.mjs ended (${status}) before serving: ${output}`)));
  });
  return { address, stop: () => (child.kill(), done) };
}

// Each row: the arguments, and the folder whose index.html the server then gives.
const Served = [
  { args: ['--port=0', site], folder: site, title: 'site' },
  { args: ['--port', '0', site], folder: site, title: 'site' },
  { args: [site, '--port=0'], folder: site, title: 'site' },
  { args: ['--port=0', '--', '--help'], folder: path.join(work, '--help'), title: 'dashes' },
];

test('serves the folder it is given on a free port with --port=0, and a folder named like an option after --', async () => {
  for (const row of Served) {
    const server = started(row.args);
    try {
      const { folder, url } = await server.address;
      assert.equal(folder, row.folder, row.args.join(' '));
      assert.notEqual(new URL(url).port, '8080', 'a free port, not the default');
      const response = await fetch(url);
      assert.equal(response.status, 200);
      assert.match(await response.text(), new RegExp(`<title>${row.title}</title>`));
      assert.equal((await fetch(new URL('nothing-here', url))).status, 404);
    } finally {
      await server.stop();
    }
  }
});
