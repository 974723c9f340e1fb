// The page's speed and size, against an empty page in the same headless
// Chromium in the same run (bench/web/run.sh builds the page and runs this).
//   ATAMA_WEB_SITE=... ATAMA_CLI=... node bench/web/page.js [ROUNDS] [--cpu=RATE]
//
// - load: from navigation to the first paint, the first contentful paint, and
//   "ready for a click" (the WebAssembly module made), cold (no cache), served
//   over HTTP from 127.0.0.1; the empty page's paints and its load event are
//   the floor. --cpu=4 slows the browser's CPU four times (DevTools'
//   throttling), roughly a slow phone: for both pages, so the ratios still
//   compare like with like;
// - size: every file of the page compressed (gzip -9 and brotli), as a
//   static host that compresses would send it;
// - click: from the click on "İşle" (the event's time stamp) to the first
//   message dialog being open, and to the first frame painted after it;
// - previews: a thousand exercises with every worked solution in the key
//   (3.4 MB and 9.5 MB of HTML), from "Gösteriliyor…" to the status that
//   they are ready: how long, and the longest task and the longest time
//   without a frame from then to a second after it.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { launch, serveSite } = require('../../tests/web/support');

const options = process.argv.slice(2);
const rounds = Number(options.find((option) => /^[0-9]+$/.test(option)) || 15);
const cpuRate = Number((options.find((option) => option.startsWith('--cpu=')) || '--cpu=1').slice(6));
if (!(rounds > 0) || !(cpuRate >= 1)) throw new Error('usage: page.js [ROUNDS] [--cpu=RATE], RATE >= 1');
const site = process.env.ATAMA_WEB_SITE;
const emptyPage = '<!doctype html><html lang="tr"><head><meta charset="utf-8"><title>boş</title></head><body><p>Boş sayfa.</p></body></html>';

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${value.toFixed(1)} ms`;

// A new page, its CPU slowed by cpuRate.
async function newPage(context) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  if (cpuRate !== 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuRate });
  return { page, cdp };
}

// Navigation start to first paint, to first contentful paint, and to
// `readyMark` (a performance mark) or the load event's end.
async function loadTimes(context, url, readyMark) {
  const { page, cdp } = await newPage(context);
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await page.goto(url);
  const times = await page.evaluate(async (mark) => {
    const wait = (test) => new Promise((resolve) => {
      const poll = () => (test() ? resolve() : setTimeout(poll, 5));
      poll();
    });
    await wait(() => performance.getEntriesByName('first-contentful-paint').length > 0
      && (mark ? performance.getEntriesByName(mark).length > 0 : performance.timing.loadEventEnd > 0));
    const paint = performance.getEntriesByName('first-paint')[0].startTime;
    const contentful = performance.getEntriesByName('first-contentful-paint')[0].startTime;
    await wait(() => performance.timing.loadEventEnd > 0);
    const load = performance.getEntriesByType('navigation')[0].loadEventEnd;
    const ready = mark ? performance.getEntriesByName(mark)[0].startTime : load;
    return { paint, contentful, ready, load };
  }, readyMark);
  await page.close();
  return times;
}

async function clickTimes(context, url) {
  const { page } = await newPage(context);
  await page.goto(url);
  await page.waitForSelector('html[data-state="ready"]');
  await page.evaluate(() => {
    window.clickTimes = [];
    const dialog = document.getElementById('messageDialog');
    document.getElementById('Button1').addEventListener('click', (event) => {
      window.clickAt = event.timeStamp;
    }, { capture: true });
    new MutationObserver(() => {
      if (!dialog.open) return;
      const open = performance.now();
      requestAnimationFrame(() => setTimeout(() => {
        window.clickTimes.push({ open: open - window.clickAt, frame: performance.now() - window.clickAt });
      }, 0));
    }).observe(dialog, { attributes: true, attributeFilter: ['open'] });
  });
  for (let i = 0; i < rounds; i += 1) {
    await page.click('#Button1');
    await page.waitForFunction((n) => window.clickTimes.length > n, i);
    await page.click('#messageOk');
  }
  const times = await page.evaluate(() => window.clickTimes);
  await page.close();
  return times;
}

async function previewTimes(context, url) {
  const { page } = await newPage(context);
  await page.goto(url);
  await page.waitForSelector('html[data-state="ready"]');
  await page.click('#tabWorksheet');
  await page.evaluate(() => {
    window.watch = { frames: [], tasks: [], statuses: [] };
    new PerformanceObserver((list) => list.getEntries()
      .forEach((entry) => window.watch.tasks.push([entry.startTime, entry.duration]))).observe({ type: 'longtask' });
    const frame = (time) => {
      window.watch.frames.push(time);
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    const status = document.getElementById('exerciseStatus');
    new MutationObserver(() => window.watch.statuses.push([status.textContent, performance.now()]))
      .observe(status, { childList: true, characterData: true, subtree: true });
  });
  await page.fill('#exerciseCount', '1000');
  await page.setChecked('#exerciseFullKey', true);
  await page.click('#exerciseMake');
  await page.waitForFunction(() => document.getElementById('exerciseStatus').textContent.endsWith('hazır.'), null,
    { timeout: 300000 });
  // And a second more, for the frames that first draw them.
  await page.waitForTimeout(1000);
  const { frames, tasks, statuses } = await page.evaluate(() => window.watch);
  await page.close();
  const start = statuses.find(([text]) => text === 'Gösteriliyor…')[1];
  const ready = statuses[statuses.length - 1][1];
  const end = ready + 1000;
  const drawn = [start, ...frames.filter((time) => time > start && time < end), end];
  return {
    time: ready - start,
    task: Math.max(0, ...tasks.filter(([at]) => at >= start && at < end).map(([, duration]) => duration)),
    gap: Math.max(...drawn.slice(1).map((time, i) => time - drawn[i])),
  };
}

async function main() {
  const server = await serveSite({ '/empty.html': emptyPage });
  const { base } = server;
  const browser = await launch();
  try {
    const atama = [];
    const empty = [];
    // Alternating, so that both see the same machine.
    await loadTimes(browser.context, `${base}/empty.html`, null);
    await loadTimes(browser.context, `${base}/index.html`, 'atama-ready');
    for (let i = 0; i < rounds; i += 1) {
      empty.push(await loadTimes(browser.context, `${base}/empty.html`, null));
      atama.push(await loadTimes(browser.context, `${base}/index.html`, 'atama-ready'));
    }
    const slowed = cpuRate === 1 ? '' : `, CPU slowed ${cpuRate}x`;
    console.log(`load (median of ${rounds}, cold, HTTP on 127.0.0.1${slowed})`);
    for (const [label, figure, target] of [['first paint     ', 'paint', 1.3], ['first contentful', 'contentful', 1.3],
      ['ready for click ', 'ready', 1.5]]) {
      const emptyTime = median(empty.map((t) => t[figure]));
      const atamaTime = median(atama.map((t) => t[figure]));
      console.log(`  ${label}  empty page ${ms(emptyTime)}   atama ${ms(atamaTime)}   ratio ${(atamaTime / emptyTime).toFixed(2)} (target <= ${target})`);
    }
    // The empty page's load event comes before its first paint: against its
    // paint, and against atama's own, "ready" says whether the window can
    // take a click by the time anything of it is seen.
    const readyAfterPaint = median(atama.map((t) => t.ready - t.paint));
    console.log(`  atama's own load event ${ms(median(atama.map((t) => t.load)))}, ready for click at`
      + ` ${(median(atama.map((t) => t.ready / t.load))).toFixed(2)} of it`);
    console.log(`  ready for click ${ms(Math.abs(readyAfterPaint))} ${readyAfterPaint <= 0 ? 'before' : 'after'} atama's first paint`
      + `   against the empty page's first paint ${(median(atama.map((t) => t.ready)) / median(empty.map((t) => t.paint))).toFixed(2)}`
      + (cpuRate === 4 ? '   (target at 4x: <= 1000 ms)' : ''));

    // What a served page transfers for the window view, the files a page
    // from the disk reads instead, what the other views load when one is
    // first opened, and every file a served page has (which its service
    // worker keeps for a visit without network).
    const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
    const sizes = (names) => names.map((name) => fs.readFileSync(path.join(site, name))).reduce((sum, bytes) => ({
      raw: sum.raw + bytes.length,
      gzip: sum.gzip + zlib.gzipSync(bytes, { level: 9 }).length,
      brotli: sum.brotli + zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
    }), { raw: 0, gzip: 0, brotli: 0 });
    const sheets = ['atama-sheets.js', 'atama-sheets.wasm'];
    for (const [label, names] of [['served, the window', ['index.html', 'atama.js', 'atama.wasm']],
      ['from the disk, the window', ['index.html', 'atama-wasm.js']],
      ['the worksheet view, when it is first opened', ['sheets.js', ...sheets]],
      ['the practice view, when it is first opened', ['practice.js', ...sheets]],
      ['every file of the served page', ['index.html', 'atama.js', 'atama.wasm', 'sheets.js', 'practice.js', ...sheets]]]) {
      const size = sizes(names);
      console.log(`size ${label} (${names.join(', ')})`);
      console.log(`  raw ${kb(size.raw)}   gzip -9 ${kb(size.gzip)}   brotli ${kb(size.brotli)}`
        + (label.startsWith('served') ? ' (target <= 150 KB with gzip)' : ''));
    }

    const previews = [];
    for (let i = 0; i < Math.min(rounds, 3); i += 1) previews.push(await previewTimes(browser.context, `${base}/index.html`));
    console.log(`previews of 1000 exercises and their full key (median of ${previews.length}${slowed})`);
    console.log(`  shown in ${ms(median(previews.map((t) => t.time)))}   longest task ${ms(median(previews.map((t) => t.task)))}`
      + `   longest without a frame ${ms(median(previews.map((t) => t.gap)))}`);

    const clicks = await clickTimes(browser.context, `${base}/index.html`);
    console.log(`click on "İşle" to the first message, sample, Minimum (median of ${rounds}${slowed})`);
    console.log(`  dialog open ${ms(median(clicks.map((t) => t.open)))}   next frame painted ${ms(median(clicks.map((t) => t.frame)))} (target <= 16 ms)`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => { console.error(error); process.exit(1); });
