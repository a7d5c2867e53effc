// How quickly the census page loads, filters and sorts in headless
// chromium: each step's time as the page measures it (performance.now,
// with the layout it causes). Not a test: it prints figures to compare.
// Run by tests/benchmarks/html_census.sh BUILD_DIR, which makes the page.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { pathToFileURL } from 'node:url';
const file = process.argv[2];
const profile = mkdtempSync(join(tmpdir(), 'tallyroot-census-'));
const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args,
  userDataDir: profile });
const page = await browser.newPage();
let t = Date.now();
await page.goto(pathToFileURL(file).href, { waitUntil: 'load' });
console.log('load ms', Date.now() - t);
const time = async (label, fn) => {
  const ms = await page.evaluate(fn);
  console.log(label, ms.toFixed(0), 'ms');
};
await time('filter "ashdown"', () => { const i = document.getElementById('census-filter'); const t0 = performance.now(); i.value = 'ashdown'; i.dispatchEvent(new Event('input')); document.body.offsetHeight; return performance.now() - t0; });
await time('filter cleared', () => { const i = document.getElementById('census-filter'); const t0 = performance.now(); i.value = ''; i.dispatchEvent(new Event('input')); document.body.offsetHeight; return performance.now() - t0; });
await time('sort by lines', () => { const t0 = performance.now(); document.querySelector('#census thead th:nth-child(6) button').click(); document.body.offsetHeight; return performance.now() - t0; });
await time('sort by name', () => { const t0 = performance.now(); document.querySelector('#census thead th:nth-child(2) button').click(); document.body.offsetHeight; return performance.now() - t0; });
await time('sort by name again', () => { const t0 = performance.now(); document.querySelector('#census thead th:nth-child(2) button').click(); document.body.offsetHeight; return performance.now() - t0; });
await browser.close();
rmSync(profile, { recursive: true, force: true });
