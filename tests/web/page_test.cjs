// The page in a real browser, as a phone shows it: headless Chromium (Debian's) driven by
// puppeteer-core, on a touch screen of 2340x1080 pixels held in landscape. It loads the page from
// a server of its own on 127.0.0.1, starts a game, looks round with the touchpad while walking
// with the joystick (two fingers at once), taps the sign, takes screenshots, reloads and checks
// that the saved game is still there; then moves a stand and changes a setting, hides the page
// with its frames stopped and checks that the reload finds both changes too.
//
//   node page_test.cjs SITE_DIR SHOTS_DIR
// SHOP_PAGE_SCALE sets the phone's device pixels per CSS pixel (2.75 by default, 2340x1080) and
// SHOP_PAGE_SHADOWS=off draws without the sun's shadow map: CI runs at 1 and without shadows, as
// the software GPU draws those frames several times as fast.
// Exits 0 on success, 1 on a failure (with the reason), 77 when no browser is installed.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const [site, shots] = process.argv.slice(2);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
if (!site || !shots) { console.error('usage: node page_test.cjs SITE_DIR SHOTS_DIR'); process.exit(2); }
if (!fs.existsSync(chromium)) { console.log(`no browser at ${chromium}: skipped`); process.exit(77); }
const puppeteer = require('puppeteer-core');

// A landscape phone: 851x393 CSS pixels at 2.75 device pixels each.
const scale = Number(process.env.SHOP_PAGE_SCALE || 2.75);
const phone = { width: 851, height: 393, deviceScaleFactor: scale, isMobile: true, hasTouch: true, isLandscape: true };
const pixels = `${Math.round(phone.width * scale)}x${Math.round(phone.height * scale)}`;
const query = process.env.SHOP_PAGE_SHADOWS === 'off' ? '?no-shadows' : '';
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.svg': 'image/svg+xml' };

function serve(dir) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(path.resolve(dir)) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
function check(condition, message) { if (!condition) throw new Error(message); }

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve(path.resolve(site));
  const url = `http://127.0.0.1:${server.address().port}/${query}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'shop-browser-'));
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
  const errors = [];
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    // The browser's own note on a touch it would not let the page cancel is no fault of the page.
    page.on('console', (m) => {
      if (m.type() === 'error' && !m.text().startsWith('Ignored attempt to cancel a touch')) errors.push(m.text());
    });
    await page.emulate({ viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 13; Pixel 5) Mobile' });
    const touch = await page.createCDPSession();

    const probe = (question) => page.evaluate((q) => JSON.parse(Module.ccall('shop_probe', 'string', ['string'], [q])), question);
    // Waits until the probe's answer passes the test, polling between frames.
    async function until(question, test, what, seconds = 30) {
      const end = Date.now() + seconds * 1000;
      for (;;) {
        const answer = await page.evaluate((q) => typeof Module !== 'undefined' && Module.calledRun
          ? JSON.parse(Module.ccall('shop_probe', 'string', ['string'], [q])) : undefined, question);
        if (answer !== undefined && test(answer)) return answer;
        check(Date.now() < end, `timed out waiting for ${what} (last answer: ${JSON.stringify(answer)})`);
        await sleep(100);
      }
    }
    const at = (where) => ({ x: where.x * phone.width, y: where.y * phone.height });
    // Each finger is [id, x, y]; one event carries every finger on the screen.
    const fingers = (type, points) => touch.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([id, x, y]) => ({ id, x, y, radiusX: 5, radiusY: 5, force: 1 })),
    });
    async function tapWidget(widget) {
      const where = await until(`where ${widget}`, (w) => w !== null, `${widget} on screen`);
      const p = at(where);
      await page.touchscreen.tap(p.x, p.y);
    }
    async function startGame() {
      await tapWidget('MenuCanvas/PlayBtn');
      return until('state', (s) => s.player !== null && s.stands > 0, 'the shop with its player and stands', 180);
    }

    const loadStart = Date.now();
    // Where the run is, for a run that times out.
    const step = (what) => console.log(`${((Date.now() - loadStart) / 1000).toFixed(1)} s: ${what}`);
    await page.goto(url);
    await until('where MenuCanvas/PlayBtn', (w) => w !== null, 'the title screen');
    const firstFrame = Date.now() - loadStart;
    await page.screenshot({ path: path.join(shots, 'menu.png') });
    check(await page.title() === 'Thread & Till', `the page's title is "${await page.title()}"`);
    check(await probe('text MenuCanvas/PlayBtn') === 'Play', 'a new browser offers a new game');
    // The very first start asks for the language over the menu.
    await tapWidget('MenuCanvas/LanguagePanel/Box/OkBtn');
    await until('where MenuCanvas/LanguagePanel/Box/OkBtn', (w) => w === null, 'the language panel to close');
    check(await page.$eval('#loading', (e) => getComputedStyle(e).display) === 'none', 'the loading bar went away');
    // Held upright, the phone is asked to turn (the same touch screen: changing it reloads the page).
    await page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: false });
    check(await page.$eval('#turn', (e) => getComputedStyle(e).display) !== 'none', 'an upright phone is not asked to turn');
    await page.screenshot({ path: path.join(shots, 'upright.png') });
    await page.setViewport(phone);
    check(await page.$eval('#turn', (e) => getComputedStyle(e).display) === 'none', 'a phone in landscape is asked to turn');

    const before = await startGame();
    step('the shop is playable');
    const ready = Date.now() - loadStart;
    await sleep(1000);  // the loading screen's fade and the first steps of the scene
    // A new game opens on the tutorial's welcome; this test plays on without it.
    await tapWidget('TutorialManager/WelcomePanel/NextBtn');
    await tapWidget('TutorialManager/WelcomePanel/SkipBtn');
    await tapWidget('TutorialManager/WelcomePanel/SkipConfirm/YesBtn');
    await until('where TutorialManager/WelcomePanel', (w) => w === null, 'the tutorial to step aside');

    // The sign by the door: the touchpad turns the view until the sign is under the crosshair and
    // the joystick walks up to it until the open-shop button shows; a tap on it opens the shop.
    const pad = { x: phone.width * 0.75, y: phone.height * 0.5 };
    const stick = at(await until('where ControlsCanvas/Joystick', (w) => w !== null, 'the joystick'));
    async function swipe(dx, dy) {
      await fingers('touchStart', [[3, pad.x, pad.y]]);
      for (let step = 1; step <= 4; ++step) {
        await fingers('touchMove', [[3, pad.x + dx * step / 4, pad.y + dy * step / 4]]);
        await sleep(30);
      }
      await fingers('touchEnd', []);
      await sleep(100);
    }
    async function walk(ms) {
      await fingers('touchStart', [[1, stick.x, stick.y]]);
      await fingers('touchMove', [[1, stick.x, stick.y - 50]]);
      await sleep(ms);
      await fingers('touchEnd', []);
    }
    // How far the sign moves on screen per pixel of swipe is learnt from the swipes themselves.
    const clamp = (v) => Math.max(-200, Math.min(200, v));
    let gainX = 0, gainY = 0;
    async function aimAt(object) {
      for (let tries = 0; tries < 20; ++tries) {
        const seen = await probe(`where ${object}`);
        if (seen && Math.abs(seen.x - 0.5) < 0.02 && Math.abs(seen.y - 0.5) < 0.04) return;
        if (!seen) {  // behind the player: keep turning one way
          await swipe(-150, 0);
          continue;
        }
        const dx = Math.abs(seen.x - 0.5) < 0.02 ? 0 : gainX ? clamp(-(seen.x - 0.5) / gainX) : 40;
        const dy = Math.abs(seen.y - 0.5) < 0.04 ? 0 : gainY ? clamp(-(seen.y - 0.5) / gainY) : 40;
        await swipe(dx, dy);
        const now = await probe(`where ${object}`);
        if (now && dx && Math.abs(now.x - seen.x) > 1e-3) gainX = (now.x - seen.x) / dx;
        if (now && dy && Math.abs(now.y - seen.y) > 1e-3) gainY = (now.y - seen.y) / dy;
      }
      throw new Error(`the touchpad could not turn the view to ${object}`);
    }
    // Turns to the object and walks up to it until what it offers shows; returns where that shows.
    async function walkUpTo(object, offer, what) {
      for (let steps = 0; steps < 20; ++steps) {
        await aimAt(object);
        await sleep(300);
        const offered = await probe(`where ${offer}`);
        if (offered) return offered;
        await walk(400);
      }
      throw new Error(`walking up to ${object} never offered ${what}`);
    }
    check(!before.shopOpen, 'a new shop starts closed');
    const button = await walkUpTo('Environment/OpenClosedSign', 'GenericCanvas/OpenShopBtn', 'to open the shop');
    await page.touchscreen.tap(at(button).x, at(button).y);
    await until('state', (s) => s.shopOpen, 'the open-shop button to open the shop', 10);
    step('the shop is open');

    // Two fingers at once: the left thumb pushes the joystick forward while the right one swipes
    // the touchpad sideways.
    const start = await probe('state');
    await fingers('touchStart', [[1, stick.x, stick.y]]);
    await fingers('touchStart', [[1, stick.x, stick.y], [2, pad.x, pad.y]]);
    // Each move waits for the page to take it, a frame's time where frames are slow.
    for (let step = 1; step <= 16; ++step) {
      await fingers('touchMove', [[1, stick.x, stick.y - Math.min(60, step * 15)], [2, pad.x - step * 10, pad.y]]);
      await sleep(100);
    }
    await fingers('touchEnd', [[1, stick.x, stick.y - 60]]);
    await fingers('touchEnd', []);
    const moved = await probe('state');
    const walked = Math.hypot(moved.player[0] - start.player[0], moved.player[2] - start.player[2]);
    const turned = Math.abs(((moved.view[0] - start.view[0] + 540) % 360) - 180);
    check(walked > 0.3, `the joystick moved the player ${walked.toFixed(2)} m`);
    check(turned > 2, `the touchpad turned the view ${turned.toFixed(1)} degrees`);
    await page.screenshot({ path: path.join(shots, `shop-${pixels}.png`) });

    // The save reaches the browser's storage within a second of the last change; the reload
    // then opens the same shop.
    const saved = await until('state', (s) => s.saves.kept === s.saves.written, 'the save to reach the storage', 5);
    step('reloading');
    await page.reload();
    await until('where MenuCanvas/PlayBtn', (w) => w !== null, 'the title screen after the reload');
    step('the title after the reload');
    check(await probe('text MenuCanvas/PlayBtn') === 'Continue', 'the reloaded page offers to continue the saved game');
    const after = await startGame();
    step('the reloaded shop is playable');
    check(after.cash === saved.cash, `the cash was ${saved.cash} before the reload and ${after.cash} after`);
    // A stand picked up on the way is carried, not counted, and goes back to its place on loading.
    check(after.stands === before.stands, `the shop had ${before.stands} stands and has ${after.stands}`);
    check(after.itemsOnRacks === saved.itemsOnRacks, `the racks held ${saved.itemsOnRacks} items and hold ${after.itemsOnRacks}`);
    // A stand moved just before the page is hidden: a held finger picks it up, it is turned and
    // put down where it stood. The shop writes a stand's place when the game pauses, so only the
    // hidden page's own save can keep it.
    const stand = 'StandsContainer/Furniture_0';
    const stood = await probe(`pose ${stand}`);
    const grip = at(await walkUpTo(stand, `${stand}/HoldTarget`, 'to pick it up'));
    await fingers('touchStart', [[4, grip.x, grip.y]]);
    await until('where GenericCanvas/RotateRightBtn', (w) => w !== null, 'the held stand to be picked up', 20);
    await fingers('touchEnd', []);
    await tapWidget('GenericCanvas/RotateRightBtn');
    await tapWidget('GenericCanvas/RotateRightBtn');
    await tapWidget('GenericCanvas/PlaceStorageBtn');
    await until('where GenericCanvas/RotateRightBtn', (w) => w === null, 'the stand to be put down', 10);
    const turnedStand = await probe(`pose ${stand}`);
    const standTurn = (a, b) => Math.abs(((a.yaw - b.yaw + 540) % 360) - 180);
    check(standTurn(turnedStand, stood) > 45, `the stand turned ${standTurn(turnedStand, stood).toFixed(0)} degrees`);
    step(`the stand turned from ${stood.yaw.toFixed(0)} to ${turnedStand.yaw.toFixed(0)} degrees`);
    // Hidden (a closed tab, a phone's home button), the page gets no further frame: the game
    // saves as it pauses, a change the once-a-second copy has not taken yet goes to the browser's
    // storage at once, and a reload finds both. The frames are stopped here, so only the hidden
    // page's own save and copy can keep them.
    await tapWidget('TopBarCanvas/SettingsBtn');
    const slider = at(await until('where SettingsPanel/MusicSlider', (w) => w !== null, 'the music slider'));
    // A drag moves the music a little every frame: the first change is copied at once, the next
    // ones wait for the copy's second. The frames stop (in one step with the look, so no frame
    // comes between) at a moment when not even the copy under way holds the latest change: then
    // only the hidden page's own copy can keep it, however slowly the frames come.
    let uncopied = null;
    await fingers('touchStart', [[3, slider.x, slider.y]]);
    for (let move = 1; move <= 60 && uncopied === null; ++move) {
      await fingers('touchMove', [[3, slider.x + 12 * (4 - Math.abs((move % 16) - 8)), slider.y]]);
      await sleep(60);
      if (await page.evaluate(() => {
        const saves = JSON.parse(Module.ccall('shop_probe', 'string', ['string'], ['state'])).saves;
        if (saves.copying === saves.written) return false;
        Module.pauseMainLoop();
        return true;
      })) uncopied = await probe('text SettingsPanel/MusicValue');
    }
    await fingers('touchEnd', []);
    check(uncopied !== null, 'every change was copied at once: the hidden page had nothing of its own to keep');
    step(`the music set to ${uncopied}, not yet copied: the page is hidden`);
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await until('state', (s) => s.saves.kept === s.saves.written, 'the hidden page to copy the save', 10);
    await page.reload();
    await startGame();
    await tapWidget('TopBarCanvas/SettingsBtn');
    const kept = await until('text SettingsPanel/MusicValue', (t) => t !== null, 'the settings after the reload');
    check(kept === uncopied, `the music was set to ${uncopied} as the page was hidden and reads ${kept} after the reload`);
    const reloadedStand = await probe(`pose ${stand}`);
    check(standTurn(reloadedStand, turnedStand) < 1 && Math.hypot(...reloadedStand.at.map((v, i) => v - turnedStand.at[i])) < 0.05,
          `the stand was put down at ${JSON.stringify(turnedStand)} before the page was hidden and stands at ${JSON.stringify(reloadedStand)}`);
    await tapWidget('SettingsPanel/CloseBtn');

    // A larger window, the same touch screen (changing that would reload the page): the canvas
    // follows the page.
    await page.setViewport({ ...phone, width: 1280, height: 720, deviceScaleFactor: 1 });
    await sleep(1000);
    await page.screenshot({ path: path.join(shots, 'shop-1280x720.png') });
    check(errors.length === 0, `the page reported errors:\n  ${errors.join('\n  ')}`);
    console.log(`first frame ${firstFrame} ms after the page began loading, the shop playable after ${ready} ms;` +
                ` walked ${walked.toFixed(2)} m, turned ${turned.toFixed(1)} degrees; screenshots in ${shots}`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(() => process.exit(0), (error) => { console.error(`FAILED: ${error.message}`); process.exit(1); });
