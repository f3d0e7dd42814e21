# right: catches the KeyError of a missing item and raises its own error
class OutOfStockError(Exception):
    pass



def sell(shop, name, count):
    try:
        have = shop[name]
    except KeyError:
        have = 0
    if count > have:
        raise OutOfStockError(name + " is sold out")
    shop[name] = have - count
    return have - count


stock = {"apples": 5, "pears": 2}
print(sell(stock, "apples", 3))
try:
    sell(stock, "pears", 4)
except OutOfStockError as error:
    print("Sorry:", error)
print(stock)
