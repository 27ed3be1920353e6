// Opens an exported adventure record in headless Chromium, as a player would
// from the game folder, and clicks through it.
//
// usage: node check_export.js [--help-mode easy|detailed] GAME-FOLDER [SCREENSHOT-FOLDER]
//
// The frameset is opened as a file, as a player opens it (Chromium lets the
// menu bar's script load pages into its sibling frames there). Checked: the
// frameset's three frames and their first pages, the Shift_JIS character set
// of every frame and no undecodable text, the menu bar's nine links loading
// their pages into both frames, a skill's level buttons and an enemy's
// tactics switches showing their variant, and no script error on any click.
// Given the help mode the site was exported in, the skill levels of the
// skill and item pages (the tables headed "系統") show the detailed mode's
// rows ("実行時間", "CT", "AT", "射程", "範囲", "対象") on screen, or none of
// them in the easy mode. A screenshot of the whole window per menu link goes
// to the screenshot folder (default: build/browsercheck).
'use strict';

const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { chromium } = require('playwright-core');

const SITE = '冒険データ';
// How long a page, a frame or a click may take: a browser on a busy machine
// can be slow, and a passing check goes on as soon as each is done.
const kPatienceMs = 60000;
const CHROMIUM_FLAGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                        '--disable-background-networking', '--disable-component-update', '--disable-sync'];
// The menu bar's links in order: label, index page (left), main page (right).
const MENU = [
    ['一般データ', 'blank.html', 'record.html'],
    ['冒険の記録', 'blank.html', 'achievement.html'],
    ['冒険者名簿', 'blank.html', 'member.html'],
    ['クラス', 'class_i.html', 'class.html'],
    ['技・魔法・特殊', 'cskill_i.html', 'cskill.html'],
    ['オートスキル', 'blank.html', 'askill.html'],
    ['装備', 'equip_i.html', 'equip.html'],
    ['素材', 'blank.html', 'mat.html'],
    ['敵', 'enemy_i.html', 'enemy.html'],
];
// A skill level's rows that only the detailed help mode shows.
const DETAILED_ROWS = ['実行時間', 'CT', 'AT', '射程', '範囲', '対象'];
const SHOWN_BUTTON = 'rgb(128, 255, 176)';   // #80ffb0
const PLAIN_BUTTON = 'rgb(255, 255, 176)';   // #ffffb0

const failures = [];
let step = 'opening the frameset';           // what the page errors are reported under

function fail(check, message) {
    failures.push(`${check}: ${message}`);
    console.log(`FAIL ${check}: ${message}`);
}

function expect(check, condition, message) {
    if (!condition) fail(check, message);
    return condition;
}

function pageOf(frame) {
    return decodeURIComponent(frame.url()).split('/').pop().split('#')[0] || frame.url();
}

// Clicks a menu link and waits until both frames have loaded a page again
// (a link may load the pages they show already); then they must show the
// link's pages.
async function followMenuLink(page, top, label, left, right) {
    const index = page.frame({ name: 'index' });
    const main = page.frame({ name: 'main' });
    const loaded = [index, main].map(frame => page.waitForEvent('framenavigated',
        { predicate: navigated => navigated === frame, timeout: kPatienceMs }));
    await top.getByText(label, { exact: true }).click();
    try {
        await Promise.all(loaded);
    } catch (error) {
        throw new Error(`the frames were not both loaded again: they show ${pageOf(index)} and ${pageOf(main)}`);
    }
    await index.waitForLoadState('load');
    await main.waitForLoadState('load');
    if (pageOf(index) !== left || pageOf(main) !== right) {
        throw new Error(`the frames show ${pageOf(index)} and ${pageOf(main)}, not ${left} and ${right}`);
    }
    return { index, main };
}

async function checkText(frames) {
    for (const frame of frames) {
        const { charset, text } = await frame.evaluate(() => ({
            charset: document.characterSet, text: document.body ? document.body.innerText : '' }));
        expect('character set', charset === 'Shift_JIS', `${pageOf(frame)} is read as ${charset}`);
        const bad = text.indexOf('\uFFFD');
        expect('undecodable text', bad < 0, `${pageOf(frame)} shows U+FFFD in "${text.slice(Math.max(0, bad - 20), bad + 5)}"`);
    }
}

// The frameset as the game writes it: menu bar on top, empty index, record.
async function checkFrameset(page) {
    const frames = page.mainFrame().childFrames();
    expect('frameset', frames.length === 3, `${frames.length} frames, not 3`);
    const top = frames.find(frame => pageOf(frame) === 'top.html');
    const index = page.frame({ name: 'index' });
    const main = page.frame({ name: 'main' });
    if (!expect('frameset', top && index && main, 'no top.html frame, or no frame named index or main')) return;
    const menu = await top.evaluate(() => ({
        text: document.body.innerText, links: [...document.querySelectorAll('a')].map(a => a.innerText.trim()) }));
    expect('menu bar', menu.text.includes('目次'), 'top.html does not show "目次"');
    const labels = MENU.map(([label]) => label).join(' ');
    expect('menu bar', menu.links.join(' ') === labels, `top.html's links are "${menu.links.join(' ')}", not "${labels}"`);
    expect('first pages', pageOf(index) === 'blank.html', `the index frame shows ${pageOf(index)}`);
    const blank = await index.evaluate(() => document.body.innerText.trim());
    expect('first pages', blank === '', `blank.html shows "${blank}"`);
    expect('first pages', pageOf(main) === 'record.html', `the main frame shows ${pageOf(main)}`);
    const date = await main.evaluate(() => (document.querySelector('h3') || { innerText: '' }).innerText);
    expect('first pages', /\d+\s*年\s*\S/.test(date), `record.html's h3 holds no date: "${date}"`);
    await checkText([top, index, main]);
}

// Clicks each link of the menu bar; both frames must load the link's pages.
async function visitMenu(page, shots, visit) {
    const top = page.mainFrame().childFrames().find(frame => pageOf(frame) === 'top.html');
    for (const [number, [label, left, right]] of MENU.entries()) {
        step = `menu link "${label}"`;
        let frames;
        try {
            frames = await followMenuLink(page, top, label, left, right);
        } catch (error) {
            fail('menu bar', `"${label}": ${error.message}`);
            continue;
        }
        await checkText([frames.index, frames.main]);
        const shot = `${String(number + 1).padStart(2, '0')}_${right.replace('.html', '')}.png`;
        await page.screenshot({ path: path.join(shots, shot) });
        await visit(right, frames);
    }
}

async function display(frame, id) {
    return frame.evaluate(id => {
        const element = document.getElementById(id);
        return element ? getComputedStyle(element).display : 'missing';
    }, id);
}

async function colour(frame, id) {
    return frame.evaluate(id => {
        const element = document.getElementById(id);
        return element ? getComputedStyle(element).backgroundColor : 'missing';
    }, id);
}

// A block's variants: after its button for variant n, only c_X_n is shown
// and only b_X_n is painted.
async function checkShown(check, frame, category, shown, variants) {
    expect(check, variants.includes(shown), `block ${category} has no c_${category}_${shown}`);
    for (const v of variants) {
        const want = v === shown;
        const seen = await display(frame, `c_${category}_${v}`);
        expect(check, (seen !== 'none' && seen !== 'missing') === want,
               `c_${category}_${v} is ${seen} after the button for variant ${shown}`);
        const paint = await colour(frame, `b_${category}_${v}`);
        if (paint !== 'missing') {
            expect(check, paint === (want ? SHOWN_BUTTON : PLAIN_BUTTON),
                   `b_${category}_${v} is ${paint} after the button for variant ${shown}`);
        }
    }
}

// A skill with three levels: "[ 2 ]" shows the second.
async function checkSkillLevels(main) {
    const category = await main.evaluate(() => {
        for (const cell of document.querySelectorAll("td[id^='b_']")) {
            const [, c, v] = cell.id.split('_');
            if (v === '0' && document.getElementById(`b_${c}_2`) && !document.getElementById(`b_${c}_3`)) return c;
        }
        return null;
    });
    if (!expect('skill levels', category !== null, 'cskill.html has no block with three variants')) return;
    const label = (await main.innerText(`#b_${category}_1`)).trim();
    expect('skill levels', label === '[ 2 ]', `the second button of block ${category} reads "${label}"`);
    await main.click(`#b_${category}_1 a`);
    await checkShown('skill levels', main, category, 1, [0, 1, 2]);
}

// Every tactics switch "作戦 n に変更" shows the variant its script names,
// whose button is numbered n.
async function checkTacticsSwitches(main) {
    const switches = await main.$$eval('a[onclick]', anchors => anchors
        .map((a, index) => ({ index, text: a.innerText, call: a.getAttribute('onclick') }))
        .filter(a => /作戦\s*\d+\s*に変更/.test(a.text)));
    if (switches.length === 0) {
        console.log('note: enemy.html has no "作戦 n に変更" switch; the tactics check did not run');
        return;
    }
    for (const link of switches) {
        const [, category, variant] = /change\((\d+),(\d+)\)/.exec(link.call) || [];
        const number = Number(/作戦\s*(\d+)/.exec(link.text)[1]);
        if (!expect('tactics switch', category !== undefined, `"${link.text}" calls ${link.call}`)) continue;
        expect('tactics switch', number === Number(variant) + 1,
               `"${link.text}" of enemy ${category} switches to variant ${variant}`);
        // The switch stands inside a variant that may be hidden: shown first,
        // as a player would see it before clicking it.
        await main.evaluate(([c, a]) => {
            const anchor = document.querySelectorAll('a[onclick]')[a];
            const box = anchor.closest(`[id^='c_${c}_']`);
            if (box) change(Number(c), Number(box.id.split('_')[2]));
        }, [category, link.index]);
        await main.click(`a[onclick] >> nth=${link.index}`);
        const variants = await main.$$eval(`[id^='c_${category}_']`, boxes => boxes.map(box => Number(box.id.split('_')[2])));
        await checkShown('tactics switch', main, category, Number(variant), variants);
    }
}

// The skill levels of a page in the help mode: every level shown on screen
// has the detailed rows in the detailed mode; no level has any in the easy one.
async function checkHelpRows(main, page, mode) {
    const levels = await main.evaluate(rows => {
        const tables = [...document.querySelectorAll('table.in')].filter(
            table => [...table.querySelectorAll('th')].some(th => th.textContent.trim() === '系統'));
        return tables.map(table => {
            const block = table.closest('table.std');
            const title = block && block.querySelector('th.h') ? block.querySelector('th.h').textContent.trim() : '?';
            const headings = new Set([...table.querySelectorAll('th')].map(th => th.textContent.trim()));
            const onScreen = table.getClientRects().length > 0;
            const text = onScreen ? table.innerText : '';
            return { title, onScreen, has: rows.filter(row => headings.has(row)),
                     drawn: rows.filter(row => text.includes(row)) };
        });
    }, DETAILED_ROWS);
    const check = `${mode} help rows`;
    const shown = levels.filter(level => level.onScreen);
    if (!expect(check, shown.length > 0, `${page} shows no skill level`)) return 0;
    for (const level of levels) {
        if (mode === 'detailed') {
            if (level.onScreen) {
                const missing = DETAILED_ROWS.filter(row => !level.drawn.includes(row));
                expect(check, missing.length === 0, `a level of ${level.title} on ${page} does not show ${missing.join(', ')}`);
            }
        } else {
            expect(check, level.has.length === 0, `a level of ${level.title} on ${page} has ${level.has.join(', ')}`);
        }
    }
    return shown.length;
}

// Each button bar button once: no script error.
async function clickButtons(frame) {
    const count = await frame.locator("table.button a[onclick]").count();
    for (let n = 0; n < count; ++n) {
        await frame.locator('table.button a[onclick]').nth(n).click();
    }
    return count;
}

async function main() {
    const args = process.argv.slice(2);
    let mode = null;
    if (args[0] === '--help-mode') {
        mode = args[1];
        args.splice(0, 2);
    }
    const folder = path.resolve(args[0] || '');
    const shots = path.resolve(args[1] || process.env.QM_BROWSER_SHOTS || 'build/browsercheck');
    if (!args[0] || !fs.existsSync(path.join(folder, `${SITE}.html`)) || (mode !== null && mode !== 'easy' && mode !== 'detailed')) {
        console.error('usage: node check_export.js [--help-mode easy|detailed] GAME-FOLDER [SCREENSHOT-FOLDER]' +
                      ` (the folder holds ${SITE}.html)`);
        return 2;
    }
    fs.mkdirSync(shots, { recursive: true });
    const started = Date.now();
    const url = pathToFileURL(path.join(folder, `${SITE}.html`)).href;
    // Each launch runs on a new empty profile folder of Playwright's own.
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: CHROMIUM_FLAGS });
    try {
        const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
        page.setDefaultTimeout(kPatienceMs);
        page.on('pageerror', error => fail('page error', `${step}: ${error.message}`));
        page.on('console', message => {
            if (message.type() === 'error') fail('console error', `${step}: ${message.text()} (${message.location().url})`);
        });
        await page.goto(url, { waitUntil: 'load' });
        await checkFrameset(page);
        let buttons = 0;
        let levels = 0;
        await visitMenu(page, shots, async (right, frames) => {
            if (mode !== null && (right === 'cskill.html' || right === 'equip.html')) {
                step = `${right} ${mode} help rows`;
                levels += await checkHelpRows(frames.main, right, mode);
            }
            if (right === 'cskill.html') {
                step = 'cskill.html level buttons';
                await checkSkillLevels(frames.main);
            }
            if (right === 'enemy.html') {
                step = 'enemy.html tactics switches';
                await checkTacticsSwitches(frames.main);
            }
            step = `buttons of ${right}`;
            buttons += await clickButtons(frames.main) + await clickButtons(frames.index);
        });
        console.log(`${MENU.length} menu links and ${buttons} buttons clicked, screenshots in ${shots}`);
        if (mode !== null) console.log(`${levels} skill levels on screen checked for the ${mode} help mode's rows`);
    } finally {
        await browser.close();
    }
    console.log(`browser check: ${failures.length} faults, ${((Date.now() - started) / 1000).toFixed(1)} s`);
    return failures.length ? 1 : 0;
}

main().then(code => process.exit(code), error => {
    console.error(`browser check stopped at ${step}: ${error.stack}`);
    process.exit(1);
});
