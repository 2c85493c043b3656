// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Joins the page's ES modules into one classic script, so that the page stays
// one file that opens offline (a browser loads no module from a file: address
// and a learning platform's frame allows no second request).
//
// The modules keep to a small part of the module syntax, which is what this
// joiner understands and refuses anything beyond:
//   import { a, b as c } from './other.js';
//   export function f() {}   export async function g() {}   export const k = 1;
// Each module becomes a function run once, in the order of its imports, whose
// exports are the names it returns; an import is a destructuring of them.
// Imports that go round in a circle are refused: a module's names must exist
// before the one importing them runs.
import { readFileSync } from 'node:fs';
import { basename, dirname, resolve } from 'node:path';

const importLine = /^import\s*\{([^}]*)\}\s*from\s*'(\.\/[\w./-]+\.js)';?[ \t]*$/gm;
const exportLine =
  /^export\s+(?=(?:async\s+function\*?|function\*?|const|let|class)\s+([A-Za-z_$][\w$]*))/gm;

function parse(path) {
  const text = readFileSync(path, 'utf8');
  const imports = [];
  let body = text.replace(importLine, (_, names, from) => {
    const bindings = names
      .split(',')
      .map((n) => n.trim())
      .filter(Boolean)
      .map((n) => {
        const [name, as] = n.split(/\s+as\s+/);
        if (!/^[A-Za-z_$][\w$]*$/.test(name) || (as && !/^[A-Za-z_$][\w$]*$/.test(as))) {
          throw new Error(`${path}: cannot import "${n}"`);
        }
        return { name, as: as ?? name };
      });
    imports.push({ path: resolve(dirname(path), from), bindings });
    return `\0import${imports.length - 1}\0`;
  });
  const exports = [];
  body = body.replace(exportLine, (_, name) => {
    exports.push(name);
    return '';
  });
  const left = body.match(/^\s*(import|export)\b.*$/m);
  if (left) throw new Error(`${path}: this joiner does not understand "${left[0].trim()}"`);
  return { path, body, imports, exports };
}

// The modules reached from `entry`, each before the modules that import it.
function ordered(entry) {
  const modules = new Map();
  const order = [];
  const visiting = [];
  const visit = (path) => {
    if (modules.has(path)) return;
    if (visiting.includes(path)) {
      const circle = [...visiting.slice(visiting.indexOf(path)), path].map((p) => basename(p));
      throw new Error(`the modules import each other in a circle: ${circle.join(' → ')}`);
    }
    visiting.push(path);
    const module = parse(path);
    for (const { path: from } of module.imports) visit(from);
    visiting.pop();
    modules.set(path, module);
    order.push(module);
  };
  visit(resolve(entry));
  return { modules, order };
}

export function joinModules(entry) {
  const { modules, order } = ordered(entry);
  const id = new Map(order.map((m, i) => [m.path, `module${i}_${basename(m.path, '.js')}`]));
  const parts = order.map((module) => {
    const body = module.body.replace(/\0import(\d+)\0/g, (_, k) => {
      const { path, bindings } = module.imports[+k];
      for (const { name } of bindings) {
        if (!modules.get(path).exports.includes(name)) {
          throw new Error(`${module.path}: ${basename(path)} exports no "${name}"`);
        }
      }
      const names = bindings.map(({ name, as }) => (name === as ? name : `${name}: ${as}`));
      return `const { ${names.join(', ')} } = ${id.get(path)};`;
    });
    const last = module.path === resolve(entry);
    const returned = last ? '' : `\nreturn { ${module.exports.join(', ')} };`;
    return (
      `// ${basename(module.path)}\n` +
      (last
        ? `{\n${body}\n}\n`
        : `const ${id.get(module.path)} = (() => {\n${body}${returned}\n})();\n`)
    );
  });
  return `'use strict';\n${parts.join('\n')}`;
}
