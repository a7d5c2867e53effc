// The html pages in a real browser: Debian's chromium, headless, opens each
// page from disk (file://) and must report no console error, no failed load
// and no script error; on the census page the test types into the filter
// box and sorts by a click, and reads back the rows the page shows.
// Usage: node page_test.mjs TALLYROOT BUILDDB MAKEFAMILY SOURCE_DIR [SCREENSHOT_DIR]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync, cpSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [tallyroot, builddb, makefamily, sourceDir, screenshotDir] = process.argv.slice(2);
const scratch = mkdtempSync(join(tmpdir(), 'tallyroot-browser-'));
let failures = 0;

function check(condition, message) {
  if (!condition) {
    failures += 1;
    console.error(`FAIL: ${message}`);
  }
}

const number = (n) => n.toLocaleString('en');

function count(args) {
  execFileSync(tallyroot, args, { stdio: ['ignore', 'inherit', 'inherit'] });
}

// Opens `file` and gives the page with every complaint it made.
async function open(browser, file) {
  const page = await browser.newPage();
  const complaints = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn') complaints.push(message.text());
  });
  page.on('pageerror', (error) => complaints.push(String(error)));
  page.on('requestfailed', (request) => complaints.push(`failed to load ${request.url()}`));
  page.on('request', (request) => {
    if (!request.url().startsWith('file:')) complaints.push(`fetched ${request.url()}`);
  });
  await page.setViewport({ width: 1200, height: 900 });
  await page.goto(pathToFileURL(file).href, { waitUntil: 'load' });
  return { page, complaints };
}

async function shoot(page, name) {
  if (!screenshotDir) return;
  mkdirSync(screenshotDir, { recursive: true });
  const path = join(screenshotDir, name);
  await page.screenshot({ path, fullPage: true });
  console.log(`screenshot: ${path}`);
}

async function shownColumn(page, column) {
  return page.$$eval('#census tbody tr', (rows, c) => rows.map((row) => row.cells[c].textContent),
    column);
}

const demo = join(scratch, 'demo');
cpSync(join(sourceDir, 'sample'), demo, { recursive: true });
// A name that needs escaping, in the family the census counts.
const family = join(scratch, 'family');
mkdirSync(family);
writeFileSync(join(scratch, 'family.txt'), `
individual 1
  surname Lee <b>&amp;</b>
  given Kit
  parents 1
marriage 1 2 3
individual 2
  surname Lee
  given Sam
individual 3
  surname Ödegaard
  given Åsa
`);
execFileSync(builddb, [join(scratch, 'family.txt'), family]);
const many = join(scratch, 'many');
writeFileSync(join(scratch, 'many.txt'), execFileSync(makefamily, ['2000']));
execFileSync(builddb, [join(scratch, 'many.txt'), many]);

const browserArgs = ['--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
// Chromium's sandbox cannot start as root.
if (process.getuid && process.getuid() === 0) browserArgs.push('--no-sandbox');

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: browserArgs,
  userDataDir: join(scratch, 'profile'),
});
try {
  // One person's page: the measures, the fan, both tables.
  const single = join(scratch, 'single.html');
  count(['--count', '1', '--database', demo, '--format', 'html', '--output', single]);
  {
    const { page, complaints } = await open(browser, single);
    check(complaints.length === 0, `the page of RIN 1 complained: ${complaints.join('; ')}`);
    check((await page.$$('svg g.wedge')).length === 255, 'the fan has 255 wedges');
    const title = await page.$eval('svg g.wedge[data-sosa="1"] title', (t) => t.textContent);
    check(title.includes('Ashdown'), `the start's wedge is titled ${title}`);
    const generations = await page.$$eval('#generations tbody tr', (rows) => rows.length);
    check(generations === 7, `the generations' table has ${generations} rows, not 7`);
    check((await page.$$('#walls tbody tr')).length > 0, 'the brick walls are listed');
    await shoot(page, 'single.png');
  }

  // The census of the small family: the escaped name shows as written.
  const small = join(scratch, 'small.html');
  count(['--count', 'all', '--database', family, '--format', 'html', '--output', small]);
  {
    const { page, complaints } = await open(browser, small);
    check(complaints.length === 0, `the small census complained: ${complaints.join('; ')}`);
    const names = await shownColumn(page, 1);
    check(names[0] === 'Lee <b>&amp;</b>, Kit', `the first name reads ${names[0]}`);
    check(names[2] === 'Ödegaard, Åsa', `the third name reads ${names[2]}`);
    check((await page.$$('#census b')).length === 0, 'a name made no element');
  }

  // The census of the demo family: filter, then sort.
  const census = join(scratch, 'census.html');
  count(['--count', 'all', '--database', demo, '--format', 'html', '--output', census]);
  {
    const { page, complaints } = await open(browser, census);
    check(complaints.length === 0, `the census complained: ${complaints.join('; ')}`);
    const everyone = await shownColumn(page, 1);
    const wanted = everyone.filter((name) => name.toLowerCase().includes('ashdown'));
    check(wanted.length > 1 && wanted.length < everyone.length,
      `the demo family has ${wanted.length} Ashdowns of ${everyone.length}`);
    await page.type('#census-filter', 'ASHDOWN');
    const filtered = await shownColumn(page, 1);
    check(JSON.stringify(filtered) === JSON.stringify(wanted),
      `the filter shows ${filtered.length} rows, not the ${wanted.length} Ashdowns`);
    const shown = await page.$eval('#census-count', (c) => c.textContent);
    check(shown === `${wanted.length} of ${everyone.length} shown`, `the count says ${shown}`);

    // Lines, column 5: a click sorts up, a second click down.
    await page.click('#census thead th:nth-child(6) button');
    const up = (await shownColumn(page, 5)).map((text) => Number(text.replaceAll(',', '')));
    check(up.length === wanted.length && up.every((v, i) => i === 0 || up[i - 1] <= v),
      `sorted up by lines: ${up}`);
    await page.click('#census thead th:nth-child(6) button');
    const down = (await shownColumn(page, 5)).map((text) => Number(text.replaceAll(',', '')));
    check(down.every((v, i) => i === 0 || down[i - 1] >= v), `sorted down by lines: ${down}`);
    const sort = await page.$eval('#census thead th:nth-child(6)', (th) => th.getAttribute('aria-sort'));
    check(sort === 'descending', `the heading says ${sort}`);
    // Clearing the filter brings everyone back, in the order sorted.
    await page.$eval('#census-filter', (input) => {
      input.value = '';
      input.dispatchEvent(new Event('input'));
    });
    check((await shownColumn(page, 1)).length === everyone.length, 'everyone is shown again');
    await shoot(page, 'census.png');
  }

  // 2,000 people: a page of 200 rows at a time, the filter and the sort over
  // all of them.
  const large = join(scratch, 'large.html');
  count(['--count', 'all', '--database', many, '--format', 'html', '--output', large]);
  {
    const { page, complaints } = await open(browser, large);
    check(complaints.length === 0, `the large census complained: ${complaints.join('; ')}`);
    // What the csv says of the same people; its lines column counted from
    // the end, as names hold commas.
    const csv = execFileSync(tallyroot, ['--count', 'all', '--database', many, '--format', 'csv'])
      .toString().trim().split('\n').slice(1);
    const csvRins = csv.map((line) => Number(line.split(',')[0]));
    const csvLines = csv.map((line) => Number(line.split(',').at(-7)));
    const all = number(csv.length);
    const where = () => page.$eval('.pager span', (span) => span.textContent);
    const rins = async () => (await shownColumn(page, 0)).map((text) => Number(text.replaceAll(',', '')));
    check((await rins()).join() === csvRins.slice(0, 200).join(), 'the first page is the first 200 rows');
    check(await where() === `rows 1 to 200 of ${all}`, `the pager says ${await where()}`);
    await page.click('.pager button:last-child');
    check((await rins()).join() === csvRins.slice(200, 400).join(), 'the next page is the next 200');
    await page.click('#census thead th:nth-child(6) button');
    await page.click('#census thead th:nth-child(6) button');
    const most = await page.$eval('#census tbody tr td:nth-child(6)', (td) => Number(td.dataset.value));
    check(await where() === `rows 1 to 200 of ${all}`, `after sorting the pager says ${await where()}`);
    check(most === Math.max(...csvLines), `the most lines first: ${most}, not ${Math.max(...csvLines)}`);
    await page.type('#census-filter', 'akroyd');
    const names = await shownColumn(page, 1);
    check(names.length > 0 && names.every((name) => name.toLowerCase().includes('akroyd')),
      'the filter keeps only the Akroyds');
    await shoot(page, 'large.png');
  }
} finally {
  await browser.close();
  rmSync(scratch, { recursive: true, force: true });
}

if (failures > 0) {
  console.error(`${failures} checks failed`);
  process.exit(1);
}
console.log('the pages open, filter and sort in chromium');
