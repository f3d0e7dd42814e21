# right: a border of stars around the badge
print("**********")
print("HELLO")
print("my name is")
print("Ada")
print("**********")
