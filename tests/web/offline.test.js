// The served page as an app on a phone: once opened it opens again without
// network (its service worker keeps its files), its manifest makes it
// installable, and a new build replaces what the device kept. From the disk
// nothing of this is tried.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launch, openPage, serveSite, runCli, expectedRun, site } = require('./support');

const sample = '10;14;15;13;\n12;13;16;12;\n8;12;12;11;\n13;16;18;13;\n';

let browser;
test.before(async () => {
  browser = await launch();
  // Every registration the page asks for, still made.
  await browser.context.addInitScript(() => {
    window.workerRegistrations = [];
    const container = navigator.serviceWorker;
    if (!container) return;
    const register = container.register.bind(container);
    container.register = (...args) => {
      window.workerRegistrations.push(String(args[0]));
      return register(...args);
    };
  });
});
test.after(async () => {
  await browser?.close();
});

const builtWorker = () => fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
const versionOf = (worker) => worker.match(/const version = '([^']*)';/)[1];
const keptFilesOf = (worker) => [...worker.match(/const files = \[(.*)\];/)[1].matchAll(/'([^']+)'/g)].map((m) => m[1]);

// Opens the served page and waits until its service worker serves it, its
// files kept.
async function openControlled(server, address = `${server.base}/`) {
  const opened = await openPage(browser.context, address);
  await opened.page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return opened;
}

// The server gone and the browser offline: nothing reaches the network.
async function cutNetwork(server) {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  await browser.context.setOffline(true);
}

test('served, once opened the page opens again without network, at its folder and as index.html', async () => {
  const server = await serveSite();
  const { page, problems } = await openControlled(server);
  const first = expectedRun(runCli(['--min', '--trace'], sample)).steps[0].text;
  try {
    await cutNetwork(server);
    for (const address of [`${server.base}/`, `${server.base}/index.html`, `${server.base}/?from=home`]) {
      await page.goto(address);
      await page.waitForSelector('html[data-state="ready"]');
      await page.click('#Button1');
      await page.waitForSelector('#messageDialog[open]');
      assert.equal(await page.textContent('#messageText'), first, address);
    }
    await page.click('#messageOk');
    await page.click('#tabWorksheet');
    await page.waitForFunction(() => document.getElementById('solutionPreview')?.srcdoc.includes('<table'));
    assert.deepEqual(problems, []);
  } finally {
    await browser.context.setOffline(false);
    await page.close();
  }
});

test('served, the manifest names the app and its icons, and Chromium finds the page installable', async () => {
  const server = await serveSite();
  try {
    const { page, problems } = await openControlled(server, `${server.base}/index.html`);
    const cdp = await browser.context.newCDPSession(page);
    const { url, errors, data } = await cdp.send('Page.getAppManifest');
    assert.equal(url, `${server.base}/manifest.webmanifest`);
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    const themeColor = await page.getAttribute('meta[name="theme-color"]', 'content');
    const { icons, ...fields } = manifest;
    assert.deepEqual(fields, { name: 'Atama', short_name: 'Atama', lang: 'tr', dir: 'ltr', start_url: '.', scope: '.',
      display: 'standalone', theme_color: themeColor, background_color: '#e4e8ee' });
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    // Each icon is served as its type says, a PNG at the size it claims.
    for (const icon of icons) {
      const response = await fetch(new URL(icon.src, url));
      assert.equal(response.status, 200, icon.src);
      assert.equal(response.headers.get('content-type'), icon.type, icon.src);
      const bytes = Buffer.from(await response.arrayBuffer());
      if (icon.type === 'image/png') {
        assert.equal(`${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`, icon.sizes, icon.src);
      } else {
        assert.match(bytes.toString('utf8'), /<svg[^>]*viewBox/, icon.src);
      }
    }
    assert.deepEqual(problems, []);
    await page.close();
  } finally {
    server.close();
  }
});

test('served, a new build replaces the kept files and deletes their old copy, not another page\'s', async () => {
  const built = builtWorker();
  const update = {};
  const server = await serveSite(update);
  try {
    const { page, problems } = await openControlled(server);
    const scope = `${server.base}/`;
    const elsewhere = `atama ${server.base}/elsewhere/ 0123456789abcdef`;
    await page.evaluate((name) => caches.open(name), elsewhere);
    const keptCaches = (opened) => opened.evaluate(async () => (await caches.keys()).sort());
    assert.deepEqual(await keptCaches(page), [`atama ${scope} ${versionOf(built)}`, elsewhere].sort());
    // The new build waits until no window shows the old page.
    update['/sw.js'] = { type: 'text/javascript', body: built.replace(versionOf(built), 'fedcba9876543210') };
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      await registration.update();
      await new Promise((resolve) => {
        const check = () => (registration.waiting ? resolve() : setTimeout(check, 50));
        check();
      });
    });
    assert.deepEqual(problems, []);
    await page.close();
    const again = await openPage(browser.context, scope);
    await again.page.waitForFunction(async () => (await caches.keys()).length === 2
      && navigator.serviceWorker.controller !== null, null, { polling: 100 });
    assert.deepEqual(await keptCaches(again.page), [`atama ${scope} fedcba9876543210`, elsewhere].sort());
    assert.deepEqual(again.problems, []);
    await again.page.close();
  } finally {
    server.close();
  }
});

test('from the disk, the page asks for no service worker and reports nothing', async () => {
  const { page, problems } = await openPage(browser.context);
  await page.click('#Button1');
  await page.waitForSelector('#messageDialog[open]');
  assert.deepEqual(await page.evaluate(() => window.workerRegistrations), []);
  assert.deepEqual(problems, []);
  await page.close();
});

// The cache's version comes from the build; a build where any kept file
// changed must give a new one, else phones keep the old page, and one where
// none changed the same, else each build makes every phone fetch it all again.
test('a build that changes any kept file gets a new cache version, one that changes none keeps it', () => {
  const files = keptFilesOf(builtWorker());
  assert.deepEqual([...files].sort(),
    ['atama-sheets.js', 'atama-sheets.wasm', 'atama.js', 'atama.wasm', 'icon-192.png', 'icon-512.png', 'icon.svg',
      'index.html', 'manifest.webmanifest', 'practice.js', 'qrcode.js', 'sheets.js']);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'atama-sw-'));
  try {
    for (const file of files) fs.writeFileSync(path.join(folder, file), file);
    const web = path.join(__dirname, '..', '..', 'web');
    const build = () => {
      execFileSync(process.env.ATAMA_CMAKE || 'cmake', [`-DTEMPLATE=${path.join(web, 'sw.js')}`, `-DSITE=${folder}`,
        `-DFILES=${files.join(',')}`, `-DOUTPUT=${path.join(folder, 'sw.js')}`, '-P', path.join(web, 'ServiceWorker.cmake')]);
      const worker = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8');
      assert.deepEqual(keptFilesOf(worker), files);
      return versionOf(worker);
    };
    let version = build();
    assert.equal(build(), version, 'nothing changed');
    for (const file of files) {
      fs.appendFileSync(path.join(folder, file), ' changed');
      const next = build();
      assert.notEqual(next, version, `${file} changed`);
      version = next;
    }
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
