# right: single quotes, a comment, and a colon after is
# My badge
print('Hello!')
print('My name is:')
print('Grace Hopper')
