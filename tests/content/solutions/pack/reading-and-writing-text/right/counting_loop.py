# right: a loop that counts the lines
from pathlib import Path
path = Path('today.txt')
if path.exists() == False:
    path.write_text('one\ntwo\nthree\n', encoding='utf-8')
with open(path, 'a', encoding='utf-8') as extra:
    extra.write('four\n')
count = 0
for line in path.read_text(encoding='utf-8').splitlines():
    count += 1
print(count)
